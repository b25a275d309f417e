/*
 * Adds a timed vertical glide and the routing of drags to the base scroller. Both
 * `ScrollToVertical` forms end in one `Glide` routine, whose handle is kept so that a new call can
 * replace it. For a drag, `OnBeginDrag` chooses between this scroller and its ancestors, and the
 * later notices follow that choice through `routeToParent`.
 */
#include "ui/scrolling/scroll_rect_ex.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {

using engine::DragHandler;

RUVEK_REGISTER(ScrollRectEx);

void ScrollRectEx::Describe(engine::Type<ScrollRectEx>& type) {
    type.Base<engine::Scroller>()
        .Field("scrollDuration", &ScrollRectEx::scrollDuration)
        .Operation("ScrollToVertical", engine::Overload<engine::AnchoredRect&>(&ScrollRectEx::ScrollToVertical))
        .Operation("ScrollToVertical", engine::Overload<float, bool>(&ScrollRectEx::ScrollToVertical));
}

void ScrollRectEx::ScrollToVertical(engine::AnchoredRect& target) {
    const float height = content->Height();
    const float above = content->LocalRect().Max().y - target.RectIn(content->GetNode()).Max().y;
    // With a height of 1000 and a target whose top lies 250 below the content's, this is 1 - 0.25
    // = 0.75. Content without height goes to the top, which avoids a division by zero.
    ScrollToVertical(height > 0 ? 1 - above / height : 1, true);
}

void ScrollRectEx::ScrollToVertical(float scrollToNormalized, bool animated) {
    const float end = engine::Clamp01(scrollToNormalized);
    // Otherwise the old glide would go on setting the position against the new one.
    StopRoutine(verticalCoroutine);
    verticalCoroutine = StartRoutine(Glide(animated ? Position().y : end, end));
}

engine::Routine ScrollRectEx::Glide(float verticalAutoScrollStart, float verticalAutoScrollEnd) {
    float scrollVerticalElapsedTime = 0;
    while (scrollVerticalElapsedTime < scrollDuration) {
        const float share = scrollVerticalElapsedTime / scrollDuration;
        SetVerticalPosition(engine::Lerp(verticalAutoScrollStart, verticalAutoScrollEnd, share));
        scrollVerticalElapsedTime += engine::Clock::RealDelta();
        co_await engine::EndOfFrame();
    }
    // The loop ends without a step at share 1, so this sets the exact end. With a duration of 0 it
    // is the only step.
    SetVerticalPosition(verticalAutoScrollEnd);
}

void ScrollRectEx::HandOn(DragNotice notice, const engine::Pointer& pointer) {
    DoForParents<DragHandler>([&](DragHandler& handler) { (handler.*notice)(pointer); });
}

void ScrollRectEx::OnDragArmed(const engine::Pointer& pointer) {
    HandOn(&DragHandler::OnDragArmed, pointer);
    // Both sides are told, since the direction is judged only when the drag begins.
    Scroller::OnDragArmed(pointer);
}

void ScrollRectEx::OnBeginDrag(const engine::Pointer& pointer) {
    const engine::Vec2 reach = glm::abs(pointer.delta);
    // On a list that scrolls only vertically, a delta of (8, 3) goes to the ancestors; equal
    // reaches stay here.
    routeToParent = (!horizontal && reach.x > reach.y) || (!vertical && reach.x < reach.y);
    routeToParent ? HandOn(&DragHandler::OnBeginDrag, pointer) : Scroller::OnBeginDrag(pointer);
}

void ScrollRectEx::OnDrag(const engine::Pointer& pointer) {
    routeToParent ? HandOn(&DragHandler::OnDrag, pointer) : Scroller::OnDrag(pointer);
}

void ScrollRectEx::OnEndDrag(const engine::Pointer& pointer) {
    routeToParent ? HandOn(&DragHandler::OnEndDrag, pointer) : Scroller::OnEndDrag(pointer);
    routeToParent = false;
}

}  // namespace Ruvek
