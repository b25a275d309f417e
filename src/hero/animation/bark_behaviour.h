#pragma once

#include "engine/animation/state_behaviour.h"

namespace Ruvek {

/// While the dog barks the player can neither steer it nor touch the world.
class BarkBehaviour : public engine::StateBehaviour {
public:
    void OnEntered(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnLeft(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    /// What the player could do before.
    bool touchInputControlled = false;
    bool inputControlled = false;
};

}  // namespace Ruvek
