#pragma once

#include "core/tween/tiny_tween.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// Turns its node along a curve, from the angle it woke with. A curve that ends at 0 leaves it as it was.
class WiggleTrigger : public engine::Component {
public:
    static void Describe(engine::Type<WiggleTrigger>& type);

    /// Starts over if it is under way.
    void Wiggle();

    void OnWake() override;

    engine::Curve easing = engine::Curve::Ease();
    float duration = 0.5f;
    float angle = 45;
    /// Its angle on waking.
    float startRotation = 0;

private:
    std::optional<TinyTween> tween;
};

/// Wiggles when a finger comes down on its collider.
class WobbleOnTapEffect : public WiggleTrigger {
public:
    static void Describe(engine::Type<WobbleOnTapEffect>& type);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ruvek
