/*
 * Compares the node's position with that of the previous frame to choose between idle and moving,
 * then turns the figure to the hero or to its motion. A change of state fades the animator to a
 * clip picked from the matching list.
 */
#include "platforms/movers/moving_npc.h"

#include "core/flow/scene_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/content/type.h"
#include "engine/math/random.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

RUVEK_REGISTER(MovingNPC);

void MovingNPC::Describe(engine::Type<MovingNPC>& type) {
    type.Field("animator", &MovingNPC::animator)
        .Field("idle", &MovingNPC::idle)
        .Field("move", &MovingNPC::move)
        .Field("crossfade", &MovingNPC::crossfade)
        .Operation("state", &MovingNPC::SetState);
}

void MovingNPC::OnEnable() {
    lastPosition = GetNode().Position();
    SetState(STATE::IDLE);
}

void MovingNPC::OnStart() {
    localScale = GetNode().LocalScale();
}

void MovingNPC::OnFrame() {
    const engine::Vec3 position = GetNode().Position();
    if (engine::NearlyEqual(position, lastPosition)) {
        SetState(STATE::IDLE);
        if (const auto hero = SceneManager::GetPlayer()) Face(hero->GetNode().Position().x - position.x);
    } else {
        SetState(STATE::MOVE);
        Face(position.x - lastPosition.x);
    }
    lastPosition = position;
}

void MovingNPC::Face(float direction) {
    // Starts from the scale taken in OnStart, so repeated calls do not flip it back and forth. A
    // direction of 3 gives the factor -1, which turns the drawing to the right.
    GetNode().SetLocalScale(localScale * engine::Vec3(-engine::Sign(direction), 1, 1));
}

void MovingNPC::SetState(STATE value) {
    // OnFrame asks for a state every frame; without this the fade would begin again each time.
    if (std::exchange(_state, value) == value) return;
    if (value == STATE::NONE) return animator->Stop();
    FadeToOneOf(value == STATE::IDLE ? idle : move);
}

void MovingNPC::FadeToOneOf(const engine::List<engine::Ref<engine::Clip>>& clips) {
    if (clips.empty()) return;
    // With three clips the fraction is scaled by 2, so 0.2 gives 0.4 and index 0.
    const int index = engine::RoundToInt(engine::Random::Fraction() * static_cast<float>(clips.Count() - 1));
    animator->FadeTo(clips[index]->Name(), crossfade);
}

}  // namespace Ruvek
