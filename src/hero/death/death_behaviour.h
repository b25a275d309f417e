#pragma once

#include <functional>

#include "engine/animation/state_behaviour.h"

namespace engine {
class SoundClip;
}

namespace Ruvek {

class RVKCharacterController;

/// On the dog's death states. It takes the controls away, slows the hero and closes the iris over the length of the
/// state; then the zones around the hero are told that it has left, and `onDeathComplete` runs.
class DeathBehaviour : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<DeathBehaviour>& type);

    /// Gives the hero the control and the pace that it had before it died.
    static void GiveControlBack(RVKCharacterController& hero);
    /// If the hero is dying, it is to have control afterwards, whether or not it had before.
    static void OweControl(RVKCharacterController& hero);

    void OnEntered(engine::Animator& animator, const engine::StateInfo& state) override;

    /// Set by each kill.
    inline static engine::Static<std::function<void()>> onDeathComplete;

    /// Played beside the usual yelp.
    engine::Ref<engine::SoundClip> customAudioClip;

private:
    static void TakeControl(RVKCharacterController& hero);

    inline static engine::Static<bool> inputControlled;
    inline static engine::Static<float> characterTimeScale;
    /// The hero that those two are still owed to.
    inline static engine::Static<engine::Ref<RVKCharacterController>> owedTo;
};

}  // namespace Ruvek
