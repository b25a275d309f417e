#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class TinyTween;

/// Steps every `TinyTween` once a frame.
class TinyTweenMotor : public engine::Component {
public:
    static void Describe(engine::Type<TinyTweenMotor>&) {}

    void OnWake() override;
    void OnFrame() override;

private:
    friend class TinyTween;

    /// A tween blanks its entry when it ends, so none dangles.
    engine::List<TinyTween*> tweens;
};

}  // namespace Ruvek
