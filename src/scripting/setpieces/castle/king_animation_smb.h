#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// Turns the king round and sets him walking when his strut begins.
class KingAnimationSmb : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<KingAnimationSmb>&) {}

    void OnEntered(engine::Animator& animator, const engine::StateInfo& state) override;
};

}  // namespace Ruvek
