/*
 * Registers two settings and looks up the node's emitter on waking.
 */
#include "scripting/audio/audio_driven_vibration.h"

#include "engine/audio/sound_emitter.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(AudioDrivenVibration);

// `source` and the sample arrays are not registered; `source` is filled by `OnWake`.
void AudioDrivenVibration::Describe(engine::Type<AudioDrivenVibration>& type) {
    type.Field("amplification", &AudioDrivenVibration::amplification).Field("startAt", &AudioDrivenVibration::startAt);
}

void AudioDrivenVibration::OnWake() {
    source = Get<engine::SoundEmitter>();
}

}  // namespace Ruvek
