/*
 * Handles selection, directional moves and visual feedback for a control. Pointer, navigation and
 * submit events change a little state, and `Tint` and `PaintOver` turn that into colours and a
 * focus ring when the canvas is painted. Enabled controls share one list, which the automatic
 * search goes through to find the next control in a direction. Whether the ring shows is shared as
 * well: keys turn it on and pointers turn it off for all controls at once.
 */
#include "engine/ui/controls/focusable.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_painter.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/events/event_router.h"
#include "engine/ui/visuals/panel.h"
#include "engine/ui/visuals/rounded_rect.h"

namespace engine {
namespace {

constexpr float kTintRate = 20;
constexpr float kSubmitShownSeconds = 0.1f;
constexpr float kPlainRingRadius = 14;
// In an automatic search, lying off to the side counts this many times as much as lying ahead.
constexpr float kSidewaysCost = 3;
// Among controls that are equally near, the one most nearly in line wins.
constexpr float kOffCenterCost = 0.05f;

Static<List<Ref<Focusable>>> liveControls;
/// Empty until the player has used a control.
Static<std::optional<bool>> steersByKeys;

// Before the first use, the ring shows by default except on a mobile device without a pad.
bool FocusShows() {
    return steersByKeys->value_or(!Device::Current().IsMobile() || Input::PadCount() > 0);
}

// How far `to` is from `from` for a move that way; infinite when it does not lie that way.
float MoveCost(const Rect& from, const Rect& to, Heading heading) {
    const int along = heading == Heading::Left || heading == Heading::Right ? kHorizontal : kVertical;
    const int across = 1 - along;
    const float sign = heading == Heading::Right || heading == Heading::Up ? 1 : -1;
    const Vec2 between = to.Center() - from.Center();
    // The centre must lie ahead by at least half the longer of the two sizes, which rules out
    // controls that are merely a little offset in the same row or column.
    if (between[along] * sign < std::max(from.Size()[along], to.Size()[along]) / 2) return kInfinity;
    const Vec2 gap = glm::max(glm::abs(between) - (from.Size() + to.Size()) / 2.f, Vec2(0));
    // Moving down between two controls of 100 by 40 whose centres are 20 apart sideways and 60 in
    // height: the gap is 20 ahead and 0 across, so the cost is 20 + 0 + 20 * 0.05 = 21.
    return gap[along] + gap[across] * kSidewaysCost + std::abs(between[across]) * kOffCenterCost;
}

}  // namespace

RUVEK_REGISTER(Focusable);

void NavigationLinks::Describe(Type<NavigationLinks>& type) {
    type.Field("mode", &NavigationLinks::mode)
        .Field("up", &NavigationLinks::up)
        .Field("down", &NavigationLinks::down)
        .Field("left", &NavigationLinks::left)
        .Field("right", &NavigationLinks::right);
}

const Ref<Focusable>& NavigationLinks::Toward(Heading heading) const {
    switch (heading) {
        case Heading::Left: return left;
        case Heading::Right: return right;
        case Heading::Up: return up;
        default: return down;
    }
}

void Focusable::Describe(Type<Focusable>& type) {
    type.Field("interactable", &Focusable::interactable)
        .Field("navigation", &Focusable::navigation)
        .Field("onSelect", &Focusable::onSelect)
        .Field("onDeselect", &Focusable::onDeselect)
        .Field("hoverTint", &Focusable::hoverTint)
        .Field("pressTint", &Focusable::pressTint)
        .Field("disabledTint", &Focusable::disabledTint)
        .Field("ringColor", &Focusable::ringColor)
        .Field("ringWidth", &Focusable::ringWidth)
        .Field("ringGap", &Focusable::ringGap)
        .Field("ringRadius", &Focusable::ringRadius)
        .Operation("Select", &Focusable::Select);
}

void Focusable::Select() {
    if (const Ref<EventRouter> router = EventRouter::Current()) router->Select(GetNode());
}

bool Focusable::IsSelected() const {
    const Ref<EventRouter> router = EventRouter::Current();
    return router && router->Selected() == &GetNode();
}

bool Focusable::IsUsable() const {
    if (!IsLive() || !interactable) return false;
    // One disabled canvas or switched off group anywhere above is enough to make the control
    // unusable.
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const auto group = GetLive<FadeGroup>(*node);
        if (Canvas::Skips(*node) || (group && !group->interactable)) return false;
    }
    return true;
}

Ref<Focusable> Focusable::Neighbour(Heading heading) const {
    if (navigation.mode == NavigationLinks::Mode::None) return {};
    const Ref<Focusable>& link = navigation.Toward(heading);
    // A link set by hand wins over the search. In `Explicit` mode an empty link stays empty, so
    // there is no move that way.
    return link || navigation.mode == NavigationLinks::Mode::Explicit ? link : FindNearest(heading);
}

void Focusable::OnEnable() {
    liveControls->push_back(this);
}

void Focusable::OnDisable() {
    liveControls->Remove(this);
    // No pointer state may survive into the next enabling. Without a shown tint, the control then
    // starts in its proper colour instead of fading from an old one.
    pointerOver = pointerDown = false;
    shownTint.reset();
}

void Focusable::OnPointerDown(const Pointer& pointer) {
    *steersByKeys = false;
    // The ring has been switched off by now, even for a press that this control does not answer.
    if (!Answers(pointer)) return;
    pointerDown = true;
    if (navigation.mode != NavigationLinks::Mode::None) Select();
}

void Focusable::OnPointerUp(const Pointer& pointer) {
    // `Answers` is not asked here, so that a control which stopped answering during the press
    // still lets go.
    if (pointer.IsPrimary()) pointerDown = false;
}

void Focusable::OnNavigate(Heading heading) {
    ShowFocus();
    // A link may name a control that is disabled at the moment; the selection then stays where it
    // is.
    if (const Ref<Focusable> next = Neighbour(heading); next && next->IsLive()) next->Select();
}

void Focusable::OnSubmit() {
    ShowFocus();
    // A submit has no pointer held down, so the press tint is shown for a short time instead.
    // `StateTint` compares against the same clock.
    submitShownUntil = Clock::RealNow() + kSubmitShownSeconds;
}

Color Focusable::Tint() {
    const Color wanted = StateTint();
    // The first call starts at the wanted colour. After that, at 60 frames a second, each frame
    // covers 20 / 60, a third of the remaining difference.
    shownTint = Lerp(shownTint.value_or(wanted), wanted, Clock::RealDelta() * kTintRate);
    // Arriving exactly lets a control that fades to nothing stop being drawn.
    if (ToColor32(*shownTint) == ToColor32(wanted)) shownTint = wanted;
    return *shownTint;
}

void Focusable::PaintOver(CanvasPainter& painter) {
    if (ringWidth <= 0 || !IsSelected() || !FocusShows()) return;
    // With a gap of 2 and a width of 3, the rectangle grows by 5 on each side. The radius grows by
    // the same 5, which keeps the ring's corners concentric with the control's.
    const float reach = ringGap + ringWidth;
    const RoundedRect ring{.rect = Area().LocalRect().Grown(reach),
                           .radius = RingRadius() + reach,
                           .outline = ringWidth,
                           .top = ringColor,
                           .bottom = ringColor};
    Geometry& mesh = painter.BlankMesh();
    ring.AddTo(mesh, painter.PixelsPerUnit());
    painter.Draw(mesh, {});
}

void Focusable::ShowFocus() {
    *steersByKeys = true;
}

Ref<Focusable> Focusable::FindNearest(Heading heading) const {
    const Ref<Canvas> canvas = Canvas::Around(GetNode());
    if (!canvas) return {};
    const Rect screen = AnchoredRect::Of(canvas->GetNode()).WorldRect();
    const Rect own = Area().WorldRect();
    Ref<Focusable> nearest;
    float leastCost = kInfinity;
    for (const Ref<Focusable>& other : *liveControls) {
        if (other == this || other->navigation.mode == NavigationLinks::Mode::None || !other->IsUsable()) continue;
        const Rect rect = other->Area().WorldRect();
        // What lies above or below the screen is further along a list; what lies beside it is on another page.
        const bool onAnotherPage = rect.Center().x < screen.x || rect.Center().x > screen.Max().x;
        const float cost = MoveCost(own, rect, heading);
        // Starting from infinity, `>=` also drops controls that do not lie that way, and on a tie
        // the earlier one in the list stays. The canvas comparison comes last because it climbs to
        // the root.
        if (cost >= leastCost || onAnotherPage || Canvas::Around(other->GetNode()) != canvas) continue;
        leastCost = cost;
        nearest = other;
    }
    return nearest;
}

Color Focusable::StateTint() const {
    if (!IsUsable()) return disabledTint;
    // A held pointer that slides off the control loses the press tint, and gets it back on
    // returning.
    if ((pointerDown && pointerOver) || Clock::RealNow() < submitShownUntil) return pressTint;
    return pointerOver ? hoverTint : kWhite;
}

float Focusable::RingRadius() const {
    if (ringRadius) return *ringRadius;
    if (const Ref<Panel> panel = Get<Panel>()) return panel->radius;
    const Vec2 size = Area().Size();
    // A square control is taken to be round: 40 by 40 gives a radius of 20.
    return NearlyEqual(size.x, size.y) ? size.x / 2 : kPlainRingRadius;
}

}  // namespace engine
