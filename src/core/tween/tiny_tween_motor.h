#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Ruvek {

class TinyTween;

/// Steps every running `TinyTween` once a frame, in the order they came to it.
class TinyTweenMotor : public engine::Component {
public:
    static void Describe(engine::Type<TinyTweenMotor>&) {}

    void OnWake() override;
    void OnFrame() override;

private:
    friend class TinyTween;

    struct Entry {
        TinyTween* tween;
        /// Gives the order: a tween added again goes last.
        unsigned serial;
    };

    void Add(TinyTween& tween);
    void Remove(TinyTween& tween);
    /// The tween was played or paused.
    void Run(TinyTween& tween);
    void Halt(TinyTween& tween);

    /// Every tween, paused ones too. A tween takes itself off before it goes, so none dangles.
    std::vector<Entry> tweens;
    /// The unpaused ones, by serial: a frame reads only these, and none at all while every tween is paused.
    std::vector<Entry> running;
    unsigned nextSerial = 1;
};

}  // namespace Ruvek
