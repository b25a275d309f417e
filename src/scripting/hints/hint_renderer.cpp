/*
 * Hangs a balloon on the node at waking and drives its fill with one tween, whose direction
 * Inflate and Deflate choose. The tween's updates turn its progress into an inflation and settle
 * whether the balloon can be popped. A pop starts a delayed routine that asks the current screen
 * for the hint and then raises the event.
 */
#include "scripting/hints/hint_renderer.h"

#include "engine/content/type.h"
#include "ui/screens/canvas_control.h"
#include "ui/screens/canvas_switcher.h"
#include "visuals/ropes/animated_rope_handle.h"
#include "visuals/ropes/balloon_animator.h"

namespace Ruvek {
namespace {

constexpr float kPoppableFrom = 0.9f;
/// Long enough to see the balloon burst before the game pauses.
constexpr float kOpeningDelay = 0.25f;

}  // namespace

RUVEK_REGISTER(HintRenderer);

void HintRenderer::Describe(engine::Type<HintRenderer>& type) {
    type.Field("overrideParentTransform", &HintRenderer::overrideParentTransform)
        .Field("BalloonHintPrefab", &HintRenderer::BalloonHintPrefab)
        .Field("ropeLength", &HintRenderer::ropeLength)
        .Field("inflated", &HintRenderer::inflated)
        .Field("deflated", &HintRenderer::deflated)
        .Field("duration", &HintRenderer::duration)
        .Field("onHintTap", &HintRenderer::onHintTap)
        .Operation("Inflate", &HintRenderer::Inflate)
        .Operation("Deflate", &HintRenderer::Deflate);
}

void HintRenderer::OnWake() {
    MakeBalloon();
    // Made after the balloon, because its updates write to the balloon. It is stopped at once, so
    // nothing moves until Inflate or Deflate is called.
    inflationTween.emplace(*this, duration);
    inflationTween->OnUpdate = [this](TinyTween& tween) { ShowInflation(tween.normalizedProgress()); };
    inflationTween->target = this;
    inflationTween->Stop();
}

void HintRenderer::MakeBalloon() {
    engine::Placement place;
    if (const engine::Ref<engine::Node>& parent = GetNode().Parent()) {
        place.parent = overrideParentTransform ? overrideParentTransform : parent;
        place.position = GetNode().Position();
    }
    balloonAnimator = engine::Clone(BalloonHintPrefab, place)->Get<BalloonAnimator>();

    engine::Node& knot = balloonAnimator->ground->GetNode();
    // Ties the ground end to this node's origin, so that it moves with this node whatever parent
    // the balloon was given.
    knot.SetParent(GetNode());
    knot.SetLocalPosition(engine::Vec3(0));

    balloonAnimator->ropeLength = ropeLength;
    balloonAnimator->SetCollide(false);
    balloonAnimator->onPop.Listen(this, &HintRenderer::OnPop);
    ShowInflation(0);
}

void HintRenderer::Inflate() {
    PlayInflation(true);
    balloonAnimator->OnStateEnterInflate();
}

void HintRenderer::Deflate() {
    PlayInflation(false);
    balloonAnimator->OnStateEnterDeflate();
}

void HintRenderer::PlayInflation(bool forwards) {
    // value() throws if no tween has been made yet, so the plain access below it relies on this
    // line.
    inflationTween.value().direction = forwards;
    inflationTween->Play();
}

void HintRenderer::ShowInflation(float progress) {
    // With the default 0.2 and 1, a progress of 0.5 gives an inflation of 0.6. The balloon can be
    // popped from a progress of 0.9, an inflation of 0.92.
    balloonAnimator->inflation = engine::Lerp(deflated, inflated, progress);
    balloonAnimator->SetInteractable(progress >= kPoppableFrom);
}

void HintRenderer::OnPop() {
    // A second opening would wait out the pause, and bring the screen back as soon as it is closed.
    if (opening.IsRunning()) return;
    opening = StartRoutine(ShowHintDelayed());
    Inflate();
}

engine::Routine HintRenderer::ShowHintDelayed() {
    co_await engine::Seconds(kOpeningDelay);
    // Looked up after the wait, so this is the screen current by then. If it is no CanvasControl,
    // the event below is still raised.
    if (auto* screen = dynamic_cast<CanvasControl*>(CanvasSwitcher::getCurrentScreen().Get())) screen->ShowHint();
    onHintTap();
}

}  // namespace Ruvek
