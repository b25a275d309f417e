#pragma once

#include "core/tween/tiny_tween.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/ui/events/handlers.h"

namespace Ruvek {

/// Drops its node to the ground below when it is tapped, once.
class FallOnTapEffect : public engine::Component, public engine::PressHandler {
public:
    static void Describe(engine::Type<FallOnTapEffect>& type);

    void OnPointerDown(const engine::Pointer& pointer) override;

    engine::LayerMask raycastMask;
    engine::Curve easing = engine::Curve::Ease();
    float speed = 5;
    /// Degrees turned on the way down.
    float rotation = 0;
    bool tapable = true;
    /// Also when there is no ground to fall on.
    engine::Event<const engine::Pointer&> onClick;

private:
    std::optional<TinyTween> tween;
};

}  // namespace Ruvek
