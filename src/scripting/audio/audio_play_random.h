#pragma once

#include "engine/scene/component.h"

namespace engine {
class SoundClip;
class SoundEmitter;
}  // namespace engine

namespace Ruvek {

/// Plays variations of a sound from a shuffled bag, on request or at random times.
class AudioPlayRandom : public engine::Component {
public:
    static void Describe(engine::Type<AudioPlayRandom>& type);

    /// Plays the bag's next clip, which differs from the last one wherever the bag allows it.
    void PlayRandom();

    void OnWake() override;
    void OnStart() override;

    engine::List<engine::Ref<engine::SoundClip>> audioClips;
    bool useRandomTime = false;
    float minTime = 2;
    float maxTime = 4;

private:
    engine::Routine PlayAtRandomTimes();
    void RefillBag();

    engine::Ref<engine::SoundEmitter> audioSource;
    /// The next place in the bag; -1 before the first shuffle.
    int lastListIndex = -1;
};

}  // namespace Ruvek
