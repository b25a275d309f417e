#pragma once

#include "engine/animation/state_behaviour.h"

namespace Ruvek {

// Each plays one of the hero's voices as its state begins.

class JumpBehaviour : public engine::StateBehaviour {
public:
    void OnEntered(engine::Animator& animator, const engine::StateInfo& state) override;
};

class EdgeBehaviour : public engine::StateBehaviour {
public:
    void OnEntered(engine::Animator& animator, const engine::StateInfo& state) override;
};

class HowlBehaviour : public engine::StateBehaviour {
public:
    void OnEntered(engine::Animator& animator, const engine::StateInfo& state) override;
};

class SniffingBehaviour : public engine::StateBehaviour {
public:
    void OnEntered(engine::Animator& animator, const engine::StateInfo& state) override;
};

/// Also ends the cinematic pose once the dog is up.
class WakeUpBehaviour : public engine::StateBehaviour {
public:
    void OnEntered(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnLeft(engine::Animator& animator, const engine::StateInfo& state) override;
};

}  // namespace Ruvek
