/*
 * On entering the state "4 walk like boss", mirrors the animator's node along x and starts the
 * MovingObject on its parent.
 */
#include "scripting/setpieces/castle/king_animation_smb.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "platforms/movers/moving_object.h"

namespace Ruvek {

RUVEK_REGISTER(KingAnimationSmb);

void KingAnimationSmb::OnEntered(engine::Animator& animator, const engine::StateInfo& state) {
    if (state.name != "4 walk like boss") return;
    // Replaces the whole local scale, so any other size the node had is lost.
    animator.GetNode().SetLocalScale({-1, 1, 1});
    animator.GetNode().Parent()->Get<MovingObject>()->ActivateMovement();
}

}  // namespace Ruvek
