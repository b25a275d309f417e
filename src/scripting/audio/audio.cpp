/*
 * Plays, delays and stops the emitter on its own node, and offers other audio code two static
 * helpers for muting and depth.
 */
#include "scripting/audio/audio.h"

#include "engine/audio/sound_emitter.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(Audio);

void Audio::Describe(engine::Type<Audio>& type) {
    type.Operation("Play", &Audio::Play).Operation("PlayDelayed", &Audio::PlayDelayed).Operation("Stop", &Audio::Stop);
}

void Audio::CheckMuted(engine::SoundEmitter& source) {
    // Acts only when the playing state doesn't fit the volume, so calling it every frame doesn't
    // restart a sound.
    if (source.volume > 0 && !source.IsPlaying()) source.Play();
    if (source.volume <= 0 && source.IsPlaying()) source.Pause();
}

void Audio::PlaceInDepth(engine::Node& node) {
    // Keeps x and y; only the depth changes.
    node.SetPosition(engine::Vec3(node.Position2D(), ZPOSITION));
}

void Audio::Play() {
    Get<engine::SoundEmitter>()->Play();
}

void Audio::PlayDelayed(float time) {
    Schedule("Play", time);
}

void Audio::Stop() {
    Get<engine::SoundEmitter>()->Stop();
}

void Audio::OnWake() {
    PlaceInDepth(GetNode());
}

}  // namespace Ruvek
