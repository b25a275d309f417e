/*
 * Hands the emitter on its node to the level's ambient controller and asks for the default
 * ambience back. Waking mutes and pauses the emitter; from then on the controller sets its volume.
 * The controller must have woken before either switch is called.
 */
#include "scripting/audio/audio_ambient_trigger.h"

#include "engine/audio/sound_emitter.h"
#include "engine/content/type.h"
#include "scripting/audio/audio_ambient_controller.h"

namespace Ruvek {

RUVEK_REGISTER(AudioAmbientTrigger);

void AudioAmbientTrigger::Describe(engine::Type<AudioAmbientTrigger>& type) {
    type.Field("m_UseSettingForActivate", &AudioAmbientTrigger::m_UseSettingForActivate)
        .Field("m_UseSettingForDeactivate", &AudioAmbientTrigger::m_UseSettingForDeactivate)
        .Field("m_CrossFadeDuration", &AudioAmbientTrigger::m_CrossFadeDuration)
        .Field("m_FadeoutCurve", &AudioAmbientTrigger::m_FadeoutCurve)
        .Operation("ActivateCustomAmbient", &AudioAmbientTrigger::ActivateCustomAmbient)
        .Operation("DeactivateToDefaultAmbient", &AudioAmbientTrigger::DeactivateToDefaultAmbient);
}

void AudioAmbientTrigger::ActivateCustomAmbient() {
    AudioAmbientController& controller = *AudioAmbientController::instance();
    // The two flags are independent: an ambience can come in with its own curve and duration and
    // leave with the controller's.
    if (m_UseSettingForActivate) {
        controller.ActivateCustomAmbient(*audioSource, m_FadeoutCurve, m_CrossFadeDuration);
    } else {
        controller.ActivateCustomAmbient(*audioSource);
    }
}

void AudioAmbientTrigger::DeactivateToDefaultAmbient() {
    AudioAmbientController& controller = *AudioAmbientController::instance();
    if (m_UseSettingForDeactivate) {
        // The curve shapes the rise of the default ambience; this one falls by whatever the other
        // gains.
        controller.DeactivateToDefaultAmbient(m_FadeoutCurve, m_CrossFadeDuration);
    } else {
        controller.DeactivateToDefaultAmbient();
    }
}

void AudioAmbientTrigger::OnWake() {
    audioSource = Get<engine::SoundEmitter>();
    // The controller's fade starts the emitter again once its volume is above 0.
    audioSource->volume = 0;
    audioSource->Pause();
}

}  // namespace Ruvek
