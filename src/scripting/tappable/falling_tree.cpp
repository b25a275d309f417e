/*
 * Runs a tree through chops and a fall with a single tween, whose duration, curve and completion
 * callback are swapped for each stage. Tap plays a chop swing, and the last one chains through
 * BeginFall to EndFall. SetState must come before other uses of the tween, since it creates the
 * tween on first need.
 */
#include "scripting/tappable/falling_tree.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "scripting/hints/interaction_hint.h"

namespace Ruvek {

RUVEK_REGISTER(FallingTree);

void FallingTree::Describe(engine::Type<FallingTree>& type) {
    type.Field("interactionHint", &FallingTree::interactionHint)
        .Field("treeTransform", &FallingTree::treeTransform)
        .Field("treeCollider", &FallingTree::treeCollider)
        .Field("chopAnimation", &FallingTree::chopAnimation)
        .Field("chopDuration", &FallingTree::chopDuration)
        .Field("fallAnimation", &FallingTree::fallAnimation)
        .Field("fallDuration", &FallingTree::fallDuration)
        .Field("tapTimes", &FallingTree::tapTimes)
        .Field("tapable", &FallingTree::tapable)
        .Field("invert", &FallingTree::invert)
        .Field("completed", &FallingTree::completed)
        .Field("onChop", &FallingTree::onChop)
        .Field("onFallStart", &FallingTree::onFallStart)
        .Field("onFallComplete", &FallingTree::onFallComplete)
        .Operation("Reset", &FallingTree::Reset)
        .Operation("Tap", &FallingTree::Tap);
}

void FallingTree::SetState(TreeState newState) {
    currentState = newState;
    SetTweener();
}

void FallingTree::SetTweener() {
    if (!tween) {
        tween.emplace(*this, 1);
        tween->OnUpdate = [this](TinyTween& swing) {
            // The curve's value is the absolute angle, so the fall starts from its own curve's
            // first value and not from where the last chop ended. A value of 80 becomes -80 when
            // inverted.
            treeTransform->SetLocalAngles({0, 0, (invert ? -1 : 1) * swing.easingProgress()});
        };
        tween->target = this;
        // Keeps the tree still until a tap restarts the tween. The duration of 1 is replaced below
        // before any swing.
        tween->Stop();
    }
    if (currentState == TreeState::NONE) return;
    const bool falls = currentState == TreeState::FALL;
    tween->duration = falls ? fallDuration : chopDuration;
    tween->easing = falls ? fallAnimation : chopAnimation;
    // Chopping and falling both switch the collider off; EndFall alone switches it on.
    if (treeCollider) treeCollider->SetEnabled(false);
}

void FallingTree::Reset() {
    if (interactionHint) interactionHint->Reset(true);
    tapable = true;
    currentTapTime = 0;
    if (treeTransform) treeTransform->SetLocalAngles({});
    SetState(TreeState::CHOP);
    tween->OnComplete = nullptr;
    completed = false;
}

void FallingTree::OnPointerDown(const engine::Pointer& pointer) {
    if (tapable && pointer.IsPrimary()) Tap();
}

void FallingTree::OnPointerEnter(const engine::Pointer& pointer) {
    if (pointer.held) OnPointerDown(pointer);
}

void FallingTree::Tap() {
    // Calls made directly to Tap skip `tapable`, so the count is checked here as well. With three
    // taps needed, a fourth does nothing until Reset.
    if ((tween && tween->isPlaying()) || currentTapTime >= tapTimes) return;
    SetState(TreeState::CHOP);
    ++currentTapTime;
    if (interactionHint) interactionHint->Reset(true);
    onChop();

    tween->OnComplete = nullptr;
    if (currentTapTime == tapTimes) {
        // The last chop swing plays to its end before the tree falls.
        tween->OnComplete = [this](TinyTween&) { BeginFall(); };
        tapable = false;
        if (interactionHint) interactionHint->Stop();
        // Raised as the last swing begins, so `completed` is still false for its listeners; it
        // turns true in BeginFall, after that swing.
        onFallStart();
    }
    tween->Restart();
}

void FallingTree::BeginFall() {
    SetState(TreeState::FALL);
    tween->OnComplete = [this](TinyTween&) { EndFall(); };
    tween->Restart();
    completed = true;
}

void FallingTree::EndFall() {
    tween->OnComplete = nullptr;
    // Enabled before the event, so listeners find the trunk ready.
    if (treeCollider) treeCollider->SetEnabled(true);
    onFallComplete();
}

}  // namespace Ruvek
