/*
 * Builds the visible bubble, bends its arrow and delays OnClosed() until the closing animation has
 * had its time.
 */
#include "scripting/dialogs/dialog_bubble.h"

#include "engine/animation/animator.h"
#include "visuals/ropes/animated_rope.h"
#include "visuals/ropes/animated_rope_handle.h"

namespace Ruvek {
namespace {

constexpr float kBubbleDepth = 0.15f;
constexpr float kClosingSeconds = 0.2f;

}  // namespace

void DialogBubble::MakeBubble(const engine::Ref<engine::Node>& prefab) {
    if (!prefab) return;
    bubbleHolder = engine::Clone(prefab, {.parent = GetNode(), .rotation = GetNode().Rotation()});
    bubbleHolder->SetLocalPosition(engine::Vec3(0, 0, kBubbleDepth));
    bubbleAnimator = bubbleHolder->Get<engine::Animator>();
}

void DialogBubble::BendArrow(float sag) {
    if (!bubbleArrow) return;
    const auto& handles = bubbleArrow->_handles;
    if (!handles[2]) return;  // It went with the speaker.
    const engine::Vec3 bubble = handles[0]->GetNode().Position();
    const engine::Vec3 speaker = handles[2]->GetNode().Position();
    const engine::Vec3 span = bubble - speaker;
    // Turns the span by 90 degrees to whichever side points down. With the speaker at (0, 0, 0)
    // and the bubble at (2, 2, 0) this gives (2, -2, 0), and a sag of 0.25 moves the middle from
    // (1, 1, 0) to (1.5, 0.5, 0).
    const engine::Vec3 below =
        span.x > 0 ? engine::Vec3(span.y, -span.x, span.z) : engine::Vec3(-span.y, span.x, span.z);
    handles[1]->GetNode().SetPosition((bubble + speaker) / 2.f + below * sag);
}

void DialogBubble::Close() {
    // Without an animator there is nothing to wait for, so OnClosed() runs within this call.
    if (!bubbleAnimator) return OnClosed();
    // Further presses during the wait neither restart the animation nor call OnClosed() twice.
    if (lastCoroutine.IsRunning()) return;
    bubbleAnimator->Fire("Destroy");
    lastCoroutine = StartRoutine(WaitForClosing());
}

engine::Routine DialogBubble::WaitForClosing() {
    co_await engine::Seconds(kClosingSeconds);
    OnClosed();
}

}  // namespace Ruvek
