/*
 * Plays the steps of one stage in order, each awaited before the next begins, then asks the
 * cutscene for the next stage. Steps act on the hero through their parent stage and its cutscene,
 * so both links must be set before a step runs. A count of stops tells a routine whether its stage
 * was ended while it was still running.
 */
#include "scripting/cutscenes/cutscene_checkpoint.h"

#include "engine/content/type.h"
#include "hero/rvk_character_controller.h"
#include "scripting/cutscenes/cutscene.h"

namespace Ruvek {

RUVEK_REGISTER(CutsceneCheckpoint);

void CutsceneData::Describe(engine::Type<CutsceneData>& type) {
    type.Field("delay", &CutsceneData::delay).Field("type", &CutsceneData::type).Field("action", &CutsceneData::action);
}

engine::Routine CutsceneData::Invoke() const {
    co_await engine::Seconds(delay);
    Cutscene& cutscene = *parent->cutscene;
    switch (type) {
        case CutsceneType::STOP: cutscene.StopCharacter(); break;
        // Jumps first, then shares the walk to the node with MOVE_TO.
        case CutsceneType::JUMP_TO: cutscene.JumpCharacter(); [[fallthrough]];
        case CutsceneType::MOVE_TO: co_await parent->MoveToCoroutine(); break;
        case CutsceneType::JUMP: cutscene.JumpCharacter(); break;
        case CutsceneType::BARK: cutscene.BarkCharacter(); break;
        case CutsceneType::CUSTOM: action(); break;
        case CutsceneType::WAIT_FOREVER:
            // The flag must be up before the wait begins, or its loop would end at once.
            parent->Wait();
            co_await parent->WaitCoroutine();
            break;
        case CutsceneType::MOVE_LEFT: cutscene.MoveCharacterLeft(); break;
        case CutsceneType::MOVE_RIGHT: cutscene.MoveCharacterRight(); break;
        case CutsceneType::BACKFLIP: cutscene.BackflipCharacter(); break;
    }
}

void CutsceneCheckpoint::Describe(engine::Type<CutsceneCheckpoint>& type) {
    type.Field("cutsceneData", &CutsceneCheckpoint::cutsceneData)
        .Operation("Play", &CutsceneCheckpoint::Play)
        .Operation("Stop", &CutsceneCheckpoint::Stop)
        .Operation("Wait", &CutsceneCheckpoint::Wait)
        .Operation("Continue", &CutsceneCheckpoint::Continue);
}

void CutsceneCheckpoint::Activate() {
    characterStartPosition = cutscene->character->position();
    GetNode().SetActive(true);
    // Taken once for the whole stage, as the side from which the hero has to pass the node.
    targetDirection = FromHero();
    Play();
}

void CutsceneCheckpoint::Deactivate() {
    Stop();
    GetNode().SetActive(false);
}

void CutsceneCheckpoint::Play() {
    // Ends an earlier run first, so that two routines never work through the same steps.
    Stop();
    lastCoroutine = StartRoutine(PlayCoroutine());
}

void CutsceneCheckpoint::Stop() {
    _waiting = false;
    ++timesStopped;
    StopRoutine(lastCoroutine);
}

engine::Routine CutsceneCheckpoint::PlayCoroutine() {
    // Play has already called Stop, so a first run notes 1 here. If an action then calls
    // NextCheckpoint, Deactivate raises the count to 2, and the mismatch below prevents a second
    // handover.
    const int stopsBefore = timesStopped;
    for (CutsceneData& step : cutsceneData) {
        step.parent = this;
        co_await step.Invoke();
    }
    // If the last step's own action ended the stage, this routine still gets here, and must not end the next one too.
    if (timesStopped == stopsBefore) cutscene->NextCheckpoint();
}

engine::Vec2 CutsceneCheckpoint::FromHero() const {
    return GetNode().Position2D() - cutscene->character->GetNode().Position2D();
}

engine::Routine CutsceneCheckpoint::MoveToCoroutine() {
    // The product stays positive until the hero passes the node, and only x counts. From x 2 to a
    // node at 10 the direction is 8: at 9 the product is 8, at 10.5 it is -4 and the walk step
    // ends. A hero that starts at the same x does not walk at all.
    while (FromHero().x * targetDirection.x > 0) {
        co_await engine::EndOfFrame();
        cutscene->MoveTo(targetDirection.x > 0 ? 1 : -1);
    }
    co_await engine::NextFrame();
}

// The flag is read once a frame, so Continue takes effect at the next check, and the following
// step begins a frame later at the earliest.
engine::Routine CutsceneCheckpoint::WaitCoroutine() {
    while (_waiting) co_await engine::EndOfFrame();
    co_await engine::NextFrame();
}

}  // namespace Ruvek
