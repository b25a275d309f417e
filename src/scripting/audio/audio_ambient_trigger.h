#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class SoundEmitter;
}  // namespace engine

namespace Ruvek {

/// A local ambience: the emitter on its node, silent until the level's `AudioAmbientController` fades it in.
class AudioAmbientTrigger : public engine::Component {
public:
    static void Describe(engine::Type<AudioAmbientTrigger>& type);

    void ActivateCustomAmbient();
    void DeactivateToDefaultAmbient();

    void OnWake() override;

    /// Whether each switch uses the duration and curve below in place of the controller's.
    bool m_UseSettingForActivate = false;
    bool m_UseSettingForDeactivate = false;
    float m_CrossFadeDuration = 2;
    engine::Curve m_FadeoutCurve = engine::Curve::Line();

private:
    engine::Ref<engine::SoundEmitter> audioSource;
};

}  // namespace Ruvek
