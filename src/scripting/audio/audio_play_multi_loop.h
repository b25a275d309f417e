#pragma once

#include "engine/scene/component.h"

namespace engine {
class SoundClip;
class SoundEmitter;
}  // namespace engine

namespace Ruvek {

/// Plays its clips one after another without end, in a new order each round.
class AudioPlayMultiLoop : public engine::Component {
public:
    static void Describe(engine::Type<AudioPlayMultiLoop>& type);

    /// Does nothing while the loop runs.
    void StartLoop();
    void StopLoop();

    void OnWake() override;
    void OnStart() override;

    engine::List<engine::Ref<engine::SoundClip>> audioClips;
    bool playOnAwake = false;

private:
    engine::Routine Loop();

    /// The next place in the bag; -1 before the first shuffle.
    int lastListIndex = -1;
    engine::Ref<engine::SoundEmitter> audioSource;
    engine::RoutineHandle playLoop;
};

}  // namespace Ruvek
