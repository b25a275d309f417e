/*
 * Keeps a target page and moves the content to that page's stop, the scroll distance at which its
 * middle is as near the view's middle as the ends allow. JumpToPage and SetPosition move the
 * content themselves; ScrollToPage just sets the target and `gliding`, and Coast does the moving
 * on later frames. The end of a drag, page steps and ScrollToPageOf go through ScrollToPage.
 */
#include "engine/ui/controls/pager.h"

#include "engine/content/type.h"

namespace engine {
namespace {

constexpr float kGlideSeconds = 0.12f;
constexpr float kArrivalDistance = 0.25f;
// A flick counts as the way it would go in this time, but never as more than half a view.
constexpr float kFlickSeconds = 0.4f;

}  // namespace

RUVEK_REGISTER(Pager);

void Pager::Describe(Type<Pager>& type) {
    type.Base<Scroller>()
        .Field("onScrollTo", &Pager::onScrollTo)
        .Operation("JumpToPage", &Pager::JumpToPage)
        .Operation("ScrollToPage", &Pager::ScrollToPage)
        .Operation("ScrollToPageOf", &Pager::ScrollToPageOf)
        .Operation("ScrollForward", &Pager::ScrollForward)
        .Operation("ScrollBack", &Pager::ScrollBack);
}

Pager::Pager() {
    horizontal = true;
    vertical = false;
}

int Pager::CurrentPage() const {
    return IsDragged() ? NearestPage() : ClampPage(page);
}

int Pager::NearestPage() const {
    return content ? PageNear(Scrolled().x) : 0;
}

void Pager::JumpToPage(int index) {
    if (PageCount() == 0) return;
    // The index must be clamped before StopOf, which looks the page up without a check.
    page = ClampPage(index);
    gliding = false;
    velocity = {};
    ScrollTo({StopOf(page), Scrolled().y});
    Report();
    onScrollTo();
}

void Pager::ScrollToPage(int index) {
    page = ClampPage(index);
    gliding = true;
    onScrollTo();
}

int Pager::PageOf(const Node& node) const {
    for (int i = 0; i < PageCount(); ++i) {
        if (node.IsInside(*Pages()[i])) return i;
    }
    return -1;
}

void Pager::ScrollToPageOf(const Node& node) {
    if (const int index = PageOf(node); index >= 0) ScrollToPage(index);
}

void Pager::SetPosition(int axis, float position) {
    Scroller::SetPosition(axis, position);
    // The content has already moved; gliding on to the nearest page avoids a snap to its stop in
    // the next Coast.
    page = NearestPage();
    gliding = true;
}

void Pager::OnEndDrag(const Pointer& pointer) {
    // The base call clears the drag, so this has to be read first. If the drag is still there
    // afterwards, another pointer was released.
    const bool wasDragged = IsDragged();
    Scroller::OnEndDrag(pointer);
    if (!wasDragged || IsDragged() || !content) return;
    const float reach = View().width / 2;
    // In a view 400 wide, a speed of 1000 would add 400, but the limit makes it 200.
    ScrollToPage(PageNear(Scrolled().x + Clamp(velocity.x * kFlickSeconds, -reach, reach)));
}

void Pager::Coast(float seconds) {
    if (PageCount() == 0) return;
    // At rest it holds on to its page, so that the page stays in view when the screen changes size.
    const float stop = StopOf(ClampPage(page));
    Vec2 scrolled = Scrolled();
    gliding = gliding && std::abs(scrolled.x - stop) > kArrivalDistance;
    if (!gliding) velocity = {};
    scrolled.x = gliding ? Damp(scrolled.x, stop, velocity.x, kGlideSeconds, seconds) : stop;
    ScrollTo(scrolled);
}

float Pager::StopOf(int index) const {
    // With pages and view 400 wide, page 1 has its middle 600 from the left, so it stops at 400.
    const float fromLeft = AnchoredRect::Of(*Pages()[index]).RectInParent().Center().x - content->LocalRect().x;
    return Clamp(fromLeft - View().width / 2, 0, Range().x);
}

int Pager::PageNear(float scrolled) const {
    // Several narrow pages share the stop at each end; there the outermost counts.
    const bool preferLater = scrolled > Range().x / 2 && Range().x > 0;
    int nearest = 0;
    float least = kInfinity;
    for (int i = 0; i < PageCount(); ++i) {
        const float distance = std::abs(StopOf(i) - scrolled);
        if (distance > least || (distance == least && !preferLater)) continue;
        least = distance;
        nearest = i;
    }
    return nearest;
}

void Pager::StepView(int direction) {
    if (PageCount() == 0) return;
    const int from = CurrentPage();
    // With pages as wide as the view, half a view ends in a tie or short of the next page, hence
    // the fallback of one page. Pages 100 wide in a view of 400 can pass several at a time.
    const int to = PageNear(StopOf(from) + direction * View().width / 2);
    ScrollToPage((to - from) * direction > 0 ? to : from + direction);
}

}  // namespace engine
