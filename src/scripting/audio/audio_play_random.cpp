/*
 * Steps through a shuffled list of clips, one for each PlayRandom, and refills the bag when the
 * index falls outside it. The list itself is the bag and is reordered in place.
 */
#include "scripting/audio/audio_play_random.h"

#include "core/utils/collections.h"
#include "engine/audio/sound_emitter.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(AudioPlayRandom);

void AudioPlayRandom::Describe(engine::Type<AudioPlayRandom>& type) {
    type.Field("audioClips", &AudioPlayRandom::audioClips)
        .Field("useRandomTime", &AudioPlayRandom::useRandomTime)
        .Field("minTime", &AudioPlayRandom::minTime)
        .Field("maxTime", &AudioPlayRandom::maxTime)
        .Operation("PlayRandom", &AudioPlayRandom::PlayRandom);
}

void AudioPlayRandom::PlayRandom() {
    if (!audioClips.HasIndex(lastListIndex)) RefillBag();
    audioSource->SetClip(audioClips[lastListIndex++]);
    audioSource->Play();
}

void AudioPlayRandom::OnWake() {
    audioSource = Get<engine::SoundEmitter>();
}

void AudioPlayRandom::OnStart() {
    if (!useRandomTime) return;
    Randomizers::Shuffle(audioClips);
    StartRoutine(PlayAtRandomTimes());
}

engine::Routine AudioPlayRandom::PlayAtRandomTimes() {
    while (true) {
        // The wait comes before the sound, and its length is drawn anew each round.
        co_await engine::Seconds(engine::Random::Between(minTime, maxTime));
        PlayRandom();
    }
}

// Nothing has played at index -1, so a plain shuffle will do. With one or two clips the order is
// kept, and two simply alternate: A B A B.
void AudioPlayRandom::RefillBag() {
    if (lastListIndex < 0) {
        Randomizers::Shuffle(audioClips);
    } else if (audioClips.Count() > 2) {
        const engine::Ref<engine::SoundClip> last = audioClips.back();
        // Without this test, a bag that holds the same clip in each place would keep the loop
        // below shuffling forever.
        const bool hasAnother = std::ranges::any_of(audioClips, [&](const auto& clip) { return clip != last; });
        do {
            Randomizers::Shuffle(audioClips);
        } while (hasAnother && audioClips.front() == last);
    }
    lastListIndex = 0;
}

}  // namespace Ruvek
