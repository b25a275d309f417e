#pragma once

#include <optional>

#include "core/tween/tiny_tween.h"

namespace Ruvek {

/// Flies its node, at an even pace, to a place on the screen. It keeps up with a camera that moves meanwhile.
class MoveToViewportPosition : public engine::Component {
public:
    static void Describe(engine::Type<MoveToViewportPosition>& type);

    void Play();

    float duration = 1;
    /// From (0, 0) at the bottom left to (1, 1).
    engine::Vec2 position{1, 1};
    engine::Event<> onComplete;

private:
    void OnWake() override;

    void Place(float progress);

    std::optional<TinyTween> tinyTween;
    engine::Vec3 startPosition;
};

}  // namespace Ruvek
