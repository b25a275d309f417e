/*
 * Repeats a drag as a chain of cursor moves: 1.5 seconds to the goal with the hand pressed, 0.5
 * back with it released, then Swipe again. Each link first asks GoesOn, so the chain stops at the
 * next end of a move once the tutorial has finished or the zone is empty.
 */
#include "scripting/tutorials/swipe_tutorial.h"

#include "engine/content/type.h"
#include "scripting/triggers/collision_trigger.h"
#include "scripting/tutorials/tutorial_cursor.h"

namespace Ruvek {
namespace {

constexpr float kSwipeSeconds = 1.5f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kPressFade = 1;
/// Nearer than this, the outline would only lie on the thing itself.
constexpr float kOutlineDistance = 0.5f;

}  // namespace

RUVEK_REGISTER(SwipeTutorial);

void SwipeTutorial::Describe(engine::Type<SwipeTutorial>& type) {
    type.Base<GestureTutorial>()
        .Field("trigger", &SwipeTutorial::trigger)
        .Field("cloudOutline", &SwipeTutorial::cloudOutline);
}

void SwipeTutorial::BeginSwiping(const engine::Ref<engine::Node>& from, const engine::Ref<engine::Node>& to) {
    PromptPad();
    Swipe(from, to);
    cloudOutline->SetActive(true);
}

void SwipeTutorial::EndGesture() {
    cloudOutline->SetActive(false);
    // After NONE the zone stays enabled, so it can still notice the hero coming back.
    if (state == PuzzleState::FINISHED) trigger->SetEnabled(false);
}

void SwipeTutorial::Swipe(const engine::Ref<engine::Node>& from, const engine::Ref<engine::Node>& to) {
    if (!IsWatched() || !from || !to) return;
    if (engine::Distance(from->Position2D(), to->Position2D()) > kOutlineDistance) cloudOutline->SetActive(true);

    // Both nodes are captured by copy, since the callbacks run after the reference parameters are
    // gone.
    const auto again = [=, this] {
        if (GoesOn()) Swipe(from, to);
    };
    const auto goBack = [=, this] {
        if (!GoesOn()) return;
        cloudOutline->SetActive(false);
        cursor->MouseUp(kHandFade);
        cursor->MoveTo(from, kReturnSeconds, Then(again));
    };
    cursor->MoveTo(to, kSwipeSeconds, Then(goBack));
    cursor->MouseDown(kPressFade);
}

bool SwipeTutorial::IsWatched() const {
    return IsEnabled() && trigger->occupied();
}

bool SwipeTutorial::GoesOn() {
    // Must come first: finishing disables the tutorial, so the check below would fail and
    // ChangeStateNone would overwrite FINISHED.
    if (state == PuzzleState::FINISHED) return false;
    if (IsWatched()) return true;
    ChangeStateNone();
    return false;
}

}  // namespace Ruvek
