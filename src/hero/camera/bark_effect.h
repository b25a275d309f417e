#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class Animator;
}

namespace Ruvek {

/// On the hero: barks when a `BarkTrigger` or a cutscene asks for it.
class BarkEffect : public engine::Component {
public:
    using TriggerEvent = engine::Event<>;

    static void Describe(engine::Type<BarkEffect>& type);

    /// The dog faces `target`, if there is one.
    void Bark(engine::Ref<engine::Node> target);
    void BarkWithoutEffect(engine::Ref<engine::Node> target);

    void OnEnable() override;
    void OnDisable() override;

    engine::LayerMask barkLayerMask;
    /// How the wave dies down.
    engine::Curve effectCurve = engine::Curve::Line();
    /// Gets the trigger "bark".
    engine::Ref<engine::Animator> barkEffectAnimation;
    float duration = 0.5f;
    TriggerEvent onBark;
    TriggerEvent onBarkWithoutEffect;
};

}  // namespace Ruvek
