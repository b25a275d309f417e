/*
 * Runs a cutscene as a chain of stages. A start takes control from the player and activates the
 * first checkpoint; a checkpoint that has run its steps calls NextCheckpoint, and when the list is
 * used up the player gets control back. Meanwhile OnFrame keeps the hero walking at
 * characterSpeed, which the steps change through MoveTo. The character actions rely on the hero
 * that a start has stored.
 */
#include "scripting/cutscenes/cutscene.h"

#include "core/flow/scene_manager.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/camera/bark_effect.h"
#include "hero/camera/camera_controller.h"
#include "hero/input/rvk_touch_input.h"
#include "hero/rvk_character_controller.h"
#include "scripting/cutscenes/cutscene_checkpoint.h"
#include "scripting/tutorials/tutorial_trigger.h"

namespace Ruvek {
namespace {

constexpr float kLetterboxSeconds = 0.5f;

// One flag shared by the cutscenes, which callers can also set through SetInCutScene.
engine::Static<bool> _inCutscene;

}  // namespace

RUVEK_REGISTER(Cutscene);

void Cutscene::Describe(engine::Type<Cutscene>& type) {
    type.Field("checkpoints", &Cutscene::checkpoints)
        .Field("showLetterBoxStart", &Cutscene::showLetterBoxStart)
        .Field("showLetterBoxEnd", &Cutscene::showLetterBoxEnd)
        .Field("showHudControllsStart", &Cutscene::showHudControllsStart)
        .Field("showHudControllsEnd", &Cutscene::showHudControllsEnd)
        .Field("characterSpeed", &Cutscene::characterSpeed)
        .Field("onStart", &Cutscene::onStart)
        .Field("onComplete", &Cutscene::onComplete)
        .Field("touchInput", &Cutscene::touchInput)
        .Operation("CutsceneStart", engine::Overload<>(&Cutscene::CutsceneStart))
        .Operation("CutsceneStart", engine::Overload<engine::Ref<RVKCharacterController>>(&Cutscene::CutsceneStart))
        .Operation("CutsceneStart", engine::Overload<engine::Ref<engine::Collider>>(&Cutscene::CutsceneStart))
        .Operation("NextCheckpoint", &Cutscene::NextCheckpoint)
        .Operation("Continue", &Cutscene::Continue)
        .Operation("MoveTo", &Cutscene::MoveTo)
        .Operation("MoveCharacterRight", &Cutscene::MoveCharacterRight)
        .Operation("MoveCharacterLeft", &Cutscene::MoveCharacterLeft)
        .Operation("StopCharacter", &Cutscene::StopCharacter)
        .Operation("JumpCharacter", &Cutscene::JumpCharacter)
        .Operation("BarkCharacter", &Cutscene::BarkCharacter)
        .Operation("BackflipCharacter", &Cutscene::BackflipCharacter)
        .Operation("CameraControlToObject", &Cutscene::CameraControlToObject)
        .Operation("CameraControlToCharacter", &Cutscene::CameraControlToCharacter)
        .Operation("SetInCutScene", &Cutscene::SetInCutScene);
}

bool Cutscene::inCutscene() {
    return *_inCutscene;
}

void Cutscene::SetInCutScene(bool value) {
    _inCutscene = value;
}

void Cutscene::CutsceneStart() {
    CutsceneStart(SceneManager::GetPlayer());
}

void Cutscene::CutsceneStart(engine::Ref<engine::Collider> collider) {
    if (collider) CutsceneStart(collider->GetOnBody<RVKCharacterController>());
}

void Cutscene::CutsceneStart(engine::Ref<RVKCharacterController> hero) {
    const engine::Ref<CutsceneCheckpoint> first = CurrentCheckpoint();
    // Tested before anything changes, so an ignored start leaves the input and the shared flag
    // untouched. An empty first entry prevents the start, while empty entries further on are
    // skipped.
    if (!hero || activated || !first) return;
    SetInCutScene(true);
    // Has to be stored before a stage is activated, because the stage reads the hero's position
    // from here.
    character = std::move(hero);
    character->EnablePlayerInput(false);
    // Must be set before a stage is activated: NextCheckpoint does nothing while it is false, so a
    // stage that hands over at once would be stuck. It also turns away a second start made by a
    // listener of onStart.
    activated = true;
    // OnFrame puts itself to rest when no cutscene runs, so each start has to wake it.
    Wake(engine::Hook::Frame);

    // A stage without steps hands over at once, which may be the end. That has to come after the start.
    const bool handsOverAtOnce = first->cutsceneData.empty();
    // Its steps still act after onStart, since each one first waits for its delay or the next
    // frame.
    if (!handsOverAtOnce) first->Activate();
    onStart();
    CameraController::ShowCinematic(showLetterBoxStart, kLetterboxSeconds);
    TutorialTrigger::ShowControls(showHudControllsStart);
    if (handsOverAtOnce) first->Activate();
}

void Cutscene::NextCheckpoint() {
    if (!activated) return;
    // The old stage is stopped while the counter still points to it.
    if (const engine::Ref<CutsceneCheckpoint> ending = CurrentCheckpoint()) ending->Deactivate();
    // Empty entries are passed over. With stages A, empty and C, the counter goes from 0 past 1 to
    // 2 and C starts; the next call takes it to 3, the count, and the cutscene ends.
    while (++checkpointCounter < checkpoints.Count()) {
        if (const engine::Ref<CutsceneCheckpoint> next = CurrentCheckpoint()) return next->Activate();
    }
    CutsceneCompleted();
}

void Cutscene::CutsceneCompleted() {
    SetInCutScene(false);
    character->ResetJump();
    character->EnablePlayerInput(true);
    activated = false;
    // The setting is touched only if the end differs from the start; with both true the letterbox
    // simply stays.
    if (showLetterBoxEnd != showLetterBoxStart) CameraController::ShowCinematic(showLetterBoxEnd, kLetterboxSeconds);
    if (showHudControllsEnd != showHudControllsStart) TutorialTrigger::ShowControls(showHudControllsEnd);
    // Comes before onComplete, so that a listener can start the cutscene again: the counter is
    // back at the first stage instead of past the end.
    ResetCheckpoints();
    onComplete();
}

void Cutscene::ResetCheckpoints() {
    checkpointCounter = 0;
    for (const engine::Ref<CutsceneCheckpoint>& stage : checkpoints) {
        if (!stage) continue;
        // The stage reaches the hero and NextCheckpoint through this link, so it must be set
        // before the stage is activated. OnWake does so through this method.
        stage->cutscene = this;
        stage->GetNode().SetActive(false);
    }
}

// Gives an empty reference once the counter is past the end, so callers test the result.
engine::Ref<CutsceneCheckpoint> Cutscene::CurrentCheckpoint() const {
    return checkpointCounter < checkpoints.Count() ? checkpoints[checkpointCounter] : engine::Ref<CutsceneCheckpoint>();
}

// A call while no stage waits is dropped, not remembered for a later WAIT_FOREVER step.
void Cutscene::Continue() {
    if (waiting()) CurrentCheckpoint()->Continue();
}

bool Cutscene::waiting() const {
    return CurrentCheckpoint() && CurrentCheckpoint()->waiting();
}

void Cutscene::OnFrame() {
    // Only a start gives a cutscene that is over anything to do.
    if (!activated) return Rest(engine::Hook::Frame);
    // At speed 0 no movement is sent at all, so stopping the hero means no longer pushing it.
    if (character && characterSpeed != 0) character->MoveHorizontal(characterSpeed);
}

void Cutscene::JumpCharacter() {
    character->Jump();
}

void Cutscene::BarkCharacter() {
    if (const engine::Ref<BarkEffect> effect = character->GetNode().FindBelow<BarkEffect>()) effect->Bark({});
}

void Cutscene::BackflipCharacter() {
    character->rvkAnimationController->Idle(IDLE_TYPE::BACKFLIP);
}

void Cutscene::CameraControlToObject(engine::Ref<engine::Node>) {
    CameraController::instance()->SetActiveMovementType(CameraMovementTypes::target);
}

void Cutscene::CameraControlToCharacter() {
    CameraController::instance()->SetActiveMovementType(CameraMovementTypes::trajectory);
}

}  // namespace Ruvek
