/*
 * Moves the content by changing its offset, with `Scrolled` as the distance from the view's left
 * or bottom edge back to the content's. A drag sets that distance from the pointer, while
 * OnLateFrame measures the speed; once released, Coast uses that speed for the glide and the
 * spring. Report then passes the result to the bars and listeners. Bars feed back through
 * FollowBar, which `settingBars` silences while Report itself is setting them.
 */
#include "engine/ui/controls/scroller.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "engine/ui/controls/track_control.h"

namespace engine {
namespace {

// The share of its speed that a glide keeps after one second.
constexpr float kGlideKept = 0.05f;
constexpr float kSpringSeconds = 0.1f;
constexpr float kRestSpeed = 1;
constexpr float kRestDistance = 0.05f;
constexpr float kSpeedFollowRate = 20;
constexpr float kWheelStep = 70;
// Past an end the content follows the pointer by this share at first, then less and less.
constexpr float kPullShare = 0.5f;

// Keeps the sign of the excess and stays below one view length however far the pull goes. In a
// view of 400, an excess of 100 gives 50 / 1.125, about 44, and one of 800 gives 200.
float Resist(float excess, float viewLength) {
    return excess * kPullShare / (1 + std::abs(excess) * kPullShare / std::max(viewLength, 1.f));
}

}  // namespace

RUVEK_REGISTER(Scroller);

void Scroller::Describe(Type<Scroller>& type) {
    type.Field("content", &Scroller::content)
        .Field("horizontal", &Scroller::horizontal)
        .Field("vertical", &Scroller::vertical)
        .Field("horizontalBar", &Scroller::horizontalBar)
        .Field("verticalBar", &Scroller::verticalBar)
        .Field("onScrolled", &Scroller::onScrolled)
        .Field("onDragEnded", &Scroller::onDragEnded)
        .Operation("SetHorizontalPosition", &Scroller::SetHorizontalPosition)
        .Operation("SetVerticalPosition", &Scroller::SetVerticalPosition);
}

Vec2 Scroller::Position() const {
    Vec2 position(0, 1);
    if (!content) return position;
    const Vec2 range = Range();
    const Vec2 scrolled = Scrolled();
    for (const int axis : {kHorizontal, kVertical}) {
        // An axis with next to no range keeps its default, which also avoids a division by zero.
        if (range[axis] <= kRestDistance) continue;
        // Rounding must not carry a content that rests at an end past it.
        const float inside = Clamp(scrolled[axis], 0, range[axis]);
        position[axis] = (std::abs(scrolled[axis] - inside) < kRestDistance ? inside : scrolled[axis]) / range[axis];
    }
    return position;
}

void Scroller::SetPosition(int axis, float position) {
    if (!content) return;
    Vec2 scrolled = Scrolled();
    // The position isn't clamped here, so a caller can place the content past an end, and Coast
    // then springs it back.
    scrolled[axis] = position * Range()[axis];
    velocity[axis] = 0;
    ScrollTo(scrolled);
    Report();
}

void Scroller::OnEnable() {
    if (horizontalBar) horizontalBar->onChanged.Listen(this, [this](float to) { FollowBar(kHorizontal, to); });
    if (verticalBar) verticalBar->onChanged.Listen(this, [this](float to) { FollowBar(kVertical, to); });
}

void Scroller::OnDisable() {
    if (horizontalBar) horizontalBar->onChanged.Forget(this);
    if (verticalBar) verticalBar->onChanged.Forget(this);
    // A drag cut short here ends without `onDragEnded`.
    drag.reset();
    velocity = {};
}

void Scroller::OnLateFrame() {
    const float seconds = Clock::RealDelta();
    if (!content || seconds <= 0) return;
    if (drag) {
        const Vec2 moved = Scrolled() - std::exchange(drag->lastScrolled, Scrolled());
        // The speed is eased over several frames, so one uneven frame doesn't decide the glide: at
        // 60 frames a second each frame moves it a third of the way to the newest measurement.
        velocity = Lerp(velocity, moved / seconds, seconds * kSpeedFollowRate);
    } else {
        Coast(seconds);
    }
    Report();
}

void Scroller::OnDragArmed(const Pointer& pointer) {
    if (pointer.IsPrimary()) velocity = {};
}

void Scroller::OnBeginDrag(const Pointer& pointer) {
    if (!pointer.IsPrimary() || !content) return;
    // The grab point is where the press landed, so movement made before the drag began counts too.
    // It is kept in the viewport's space, which doesn't move with the content.
    drag = {pointer.id, Viewport().ScreenToLocal(pointer.pressPosition, pointer.PressCamera()), Scrolled(), Scrolled()};
}

void Scroller::OnDrag(const Pointer& pointer) {
    if (!drag || drag->pointerId != pointer.id || !content) return;
    const Vec2 pulled = Viewport().ScreenToLocal(pointer.position, pointer.PressCamera()) - drag->grabbedAt;
    Vec2 scrolled = Scrolled();
    for (const int axis : {kHorizontal, kVertical}) {
        // Working from the start of the drag, not from the last frame, keeps the resistance from
        // piling up. From 20, a pull of 120 to the right wants -100; in a view of 400 the content
        // goes to about -44.
        const float wanted = drag->startScrolled[axis] - pulled[axis];
        const float inside = Clamp(wanted, 0, Range()[axis]);
        if (Moves(axis)) scrolled[axis] = inside + Resist(wanted - inside, View().Size()[axis]);
    }
    ScrollTo(scrolled);
}

void Scroller::OnEndDrag(const Pointer& pointer) {
    if (!drag || drag->pointerId != pointer.id) return;
    drag.reset();
    onDragEnded();
}

void Scroller::OnWheel(const Pointer& pointer) {
    const int axis = vertical ? kVertical : kHorizontal;
    if (!content || drag || !Moves(axis) || Range()[axis] <= 0) return;
    // A scroller without vertical movement also takes the vertical wheel, with its sign turned: a
    // positive `wheel.y` moves towards the left edge.
    const float notches = vertical ? pointer.wheel.y : pointer.wheel.x - pointer.wheel.y;
    // With a range of 1400, one notch moves the position by 0.05. The clamp keeps the wheel from
    // pulling past an end.
    SetPosition(axis, Clamp01(Position()[axis] + notches * kWheelStep / Range()[axis]));
}

Rect Scroller::View() const {
    return Viewport().LocalRect();
}

Vec2 Scroller::Range() const {
    return glm::max(content->Size() - View().Size(), Vec2(0));
}

Vec2 Scroller::Scrolled() const {
    // Content smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(View().Size() - content->Size(), Vec2(0));
    // With a view of 400, content of 300 and a pivot of 0.5, the spare is 100, and `Scrolled` is 0
    // when the content starts 50 in from the view's edge.
    return View().Min() + spare * content->Pivot() - content->RectInParent().Min();
}

void Scroller::ScrollTo(Vec2 scrolled) {
    const Vec2 change = scrolled - Scrolled();
    if (change != Vec2()) content->SetOffset(content->Offset() - change);
}

void Scroller::Report() {
    const Vec2 position = Position();
    const Vec2 share = View().Size() / glm::max(content->Size(), Vec2(1));
    // Setting a bar can raise its `onChanged`. Without this flag that would come back through
    // SetPosition, stop the glide and, since bars clamp their value, cancel a pull past the end.
    settingBars = true;
    for (const int axis : {kHorizontal, kVertical}) {
        const Ref<ScrollTrack>& bar = axis == kHorizontal ? horizontalBar : verticalBar;
        if (!bar) continue;
        bar->handleShare = share[axis];
        bar->SetFraction(position[axis]);
    }
    settingBars = false;

    if (reported && NearlyEqual(*reported, position)) return;
    // Stored before the event, so that a listener that scrolls again is compared with this
    // position.
    reported = position;
    onScrolled(position);
}

void Scroller::Coast(float seconds) {
    Vec2 scrolled = Scrolled();
    for (const int axis : {kHorizontal, kVertical}) {
        if (!Moves(axis)) continue;
        const float inside = Clamp(scrolled[axis], 0, Range()[axis]);
        // Outside the range the spring takes over, starting from the speed the glide had.
        if (std::abs(scrolled[axis] - inside) > kRestDistance) {
            scrolled[axis] = Damp(scrolled[axis], inside, velocity[axis], kSpringSeconds, seconds);
        } else {
            // The power makes the slowing independent of the frame rate: a speed of 1000 is about
            // 50 after one second.
            velocity[axis] = std::abs(velocity[axis]) < kRestSpeed ? 0 : velocity[axis] * std::pow(kGlideKept, seconds);
            scrolled[axis] = inside + velocity[axis] * seconds;
        }
    }
    ScrollTo(scrolled);
}

AnchoredRect& Scroller::Viewport() const {
    // The content's node must have a parent, whose rectangle serves as the view.
    return AnchoredRect::Of(*content->GetNode().Parent());
}

void Scroller::FollowBar(int axis, float position) {
    if (!settingBars) SetPosition(axis, position);
}

}  // namespace engine
