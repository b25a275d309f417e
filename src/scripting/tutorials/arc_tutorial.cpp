/*
 * Runs the press, move and release cycle of a circling hand and finishes the tutorial once the
 * watched angle is close enough to its destination. Routines handle the pauses and switch
 * `movingFinger`, while OnFrame calls the subclass's Demonstrate during START. The subclass moves
 * the hand and calls Release to begin the next cycle.
 */
#include "scripting/tutorials/arc_tutorial.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "scripting/tutorials/tutorial_cursor.h"

namespace Ruvek {
namespace {

constexpr float kPressSeconds = 0.5f;
constexpr float kRestSeconds = 1;

}  // namespace

RUVEK_REGISTER(ArcTutorial);

void ArcTutorial::Describe(engine::Type<ArcTutorial>& type) {
    type.Base<GestureTutorial>()
        .Field("destinationAngle", &ArcTutorial::destinationAngle)
        .Field("deviationAngle", &ArcTutorial::deviationAngle)
        .Field("radius", &ArcTutorial::radius)
        .Field("speed", &ArcTutorial::speed)
        .Field("direction", &ArcTutorial::direction);
}

void ArcTutorial::ChangeState(PuzzleState newState, bool force) {
    if (IsLive()) GestureTutorial::ChangeState(newState, force);
}

void ArcTutorial::BeginGesture() {
    // A forced re-entry may find an earlier press still waiting; without this, two routines would
    // run side by side.
    StopRoutines();
    PromptPad();
    cursor->Show(kHandFade);
    StartRoutine(Press());
}

void ArcTutorial::EndGesture() {
    if (state == PuzzleState::FINISHED) StopRoutines();
}

void ArcTutorial::OnFrame() {
    // With a destination of 270 and a deviation of 10, a watched angle of 262 is 8 away and
    // finishes.
    if (std::abs(engine::AngleDifference(WatchedAngle(), destinationAngle)) <= deviationAngle) {
        ChangeStateFinished();
    } else if (state == PuzzleState::START) {
        Demonstrate();
    }
}

void ArcTutorial::Release() {
    elapsedTime = 0;
    StartRoutine(LetGo());
}

engine::Routine ArcTutorial::Press() {
    // Pressing makes the hand visible, and nothing would hide it again.
    if (state == PuzzleState::START) cursor->MouseDown(kHandFade);
    co_await engine::Seconds(kPressSeconds);
    movingFinger = true;
}

engine::Routine ArcTutorial::LetGo() {
    movingFinger = false;
    cursor->MouseUp(kHandFade);
    co_await engine::Seconds(kRestSeconds);
    // The rest of 1 second and the press of 0.5 keep the hand still for 1.5 seconds between two
    // rounds.
    co_await Press();
}

float ArcTutorial::AdvancePhase() {
    // The sum is kept unscaled and runs negative when `direction` is false.
    animationTime += direction ? engine::Clock::Delta() : -engine::Clock::Delta();
    return animationTime * speed;
}

void ArcTutorial::PutHandAt(float radians) {
    cursor->GetNode().SetPosition(GetNode().Position() +
                                  engine::Vec3(std::cos(radians), std::sin(radians), 0) * radius);
}

}  // namespace Ruvek
