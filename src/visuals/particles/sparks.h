#pragma once

#include <optional>

#include "core/tween/tiny_tween.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Drawer;
class ParticleEmitter;
}  // namespace engine

namespace Ruvek {

/// Throws a burst of sparks with a flash when enabled, and again after each random pause.
class Sparks : public engine::Component {
public:
    static void Describe(engine::Type<Sparks>& type);

    /// Bursts now, and counts the pause from here.
    void IgniteSparks();

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { StopRoutine(lastCoroutine); }

    /// This and the glow are optional.
    engine::Ref<engine::ParticleEmitter> sparkParticles;
    bool repeat = true;
    int emitMin = 10;
    int emitMax = 20;
    float delayMin = 1;
    float delayMax = 1.5f;

    /// The glow, and its course over a flash.
    engine::Ref<engine::Drawer> sparkIgnite;
    engine::Curve sparkIgniteAlphaCurve;
    engine::Curve sparkIgniteSizeCurve;
    float sparkIgniteMinDuration = 0.2f;
    float sparkIgniteMaxDuration = 0.5f;
    /// A factor on the glow and on the number of sparks.
    float sparkIgniteMinSize = 0.5f;
    float sparkIgniteMaxSize = 1.5f;
    float sparkIgniteMinAlpha = 0.25f;
    float sparkIgniteMaxAlpha = 0.5f;

private:
    engine::Routine IgniteSparksCoroutine();
    void Burst();
    void TweenOnUpdate(const TinyTween& flash);
    void ShowGlow(float size, float alpha);

    engine::RoutineHandle lastCoroutine;
    std::optional<TinyTween> tween;
    float sparkIgniteSize = 0;
    float sparkAlpha = 0;
};

}  // namespace Ruvek
