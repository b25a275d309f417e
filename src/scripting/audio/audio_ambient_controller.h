#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class SoundEmitter;
}  // namespace engine

namespace Ruvek {

/// A level's ambience: fades in the emitter on its own node, and cross-fades to local ambiences and back.
class AudioAmbientController : public engine::Component {
public:
    static void Describe(engine::Type<AudioAmbientController>& type);

    static engine::Ref<AudioAmbientController> instance() { return *_instance; }

    /// Before the first fade-in has completed there is no cross-fade: that fade carries on with `source`.
    void ActivateCustomAmbient(engine::SoundEmitter& source);
    void ActivateCustomAmbient(engine::SoundEmitter& source, const engine::Curve& curve, float duration);
    void DeactivateToDefaultAmbient();
    void DeactivateToDefaultAmbient(const engine::Curve& curve, float duration);

    void OnWake() override;
    void OnStart() override;

    /// The rising ambience's volume over a fade's progress.
    engine::Curve fadeoutCurve = engine::Curve::Line();
    float crossFadeDuration = 2;

private:
    engine::Routine Fade(engine::Curve curve, float duration);

    inline static engine::Static<engine::Ref<AudioAmbientController>> _instance;

    engine::Ref<engine::SoundEmitter> actualAudioSource;
    /// The ambience that is fading out, if any.
    engine::Ref<engine::SoundEmitter> oldAudioSource;
    engine::Ref<engine::SoundEmitter> defaultAudioSource;
    float normalVolume = 0;
    bool fadeInCompleted = false;
};

}  // namespace Ruvek
