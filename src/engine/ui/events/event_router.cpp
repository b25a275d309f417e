/*
 * Routes input to controls through the first live router. RouteFrame hands the cursor to a pointer
 * tracker that all routers share, then lets the router turn its actions into moves, submits and
 * cancels for its selected node. Select changes that node and tells the old and the new one. The
 * live list, the tracker and the cursor position are shared statics, while each router has its own
 * selection and repeat timing.
 */
#include "engine/ui/events/event_router.h"

#include "engine/content/type.h"
#include "engine/input/actions.h"
#include "engine/scene/clock.h"
#include "engine/ui/events/pointer_tracker.h"

namespace engine {
namespace {

// In the order of enabling; when the first is disabled, the next one takes over.
Static<List<Ref<EventRouter>>> liveRouters;
Static<PointerTracker> pointers;
Static<std::optional<Vec2>> cursorPosition;

}  // namespace

RUVEK_REGISTER(EventRouter);

void EventRouter::Describe(Type<EventRouter>& type) {
    type.Field("firstSelected", &EventRouter::firstSelected)
        .Field("dragThreshold", &EventRouter::dragThreshold)
        .Field("repeatDelay", &EventRouter::repeatDelay)
        .Field("repeatInterval", &EventRouter::repeatInterval);
    DescribeAction<&EventRouter::horizontalAction>(type, "horizontalAction");
    DescribeAction<&EventRouter::verticalAction>(type, "verticalAction");
    DescribeAction<&EventRouter::submitAction>(type, "submitAction");
    DescribeAction<&EventRouter::cancelAction>(type, "cancelAction");
    DescribeAction<&EventRouter::cursorClickAction>(type, "cursorClickAction");
    type.Operation("Select", &EventRouter::Select).Order(kEngineOrder);
}

template <Actions::Named EventRouter::*action>
void EventRouter::DescribeAction(Type<EventRouter>& type, std::string_view field) {
    // Data sees an action as its name; writing the property renames the action in place.
    type.Property(
        field, [](const EventRouter& router) { return (router.*action).Name(); },
        [](EventRouter& router, std::string name) { (router.*action).Rename(std::move(name)); });
}

Ref<EventRouter> EventRouter::Current() {
    return liveRouters->empty() ? Ref<EventRouter>() : liveRouters->front();
}

void EventRouter::RouteFrame() {
    // Taken even when there is no router, so an old position can't reach a later one. A position
    // lasts for one frame.
    const std::optional<Vec2> position = std::exchange(*cursorPosition, std::nullopt);
    const Ref<EventRouter> router = Current();
    if (!router) return;
    Guarded(router.Get(), [&] {
        std::optional<PointerTracker::Cursor> cursor;
        if (position) cursor = {*position, router->cursorClickAction.Button()};
        pointers->Update(cursor, router->dragThreshold);
        // Handlers run by the pointer update may have removed the router.
        if (router) router->RouteNavigation();
    });
}

void EventRouter::PointCursorAt(Vec2 position) {
    *cursorPosition = position;
}

void EventRouter::Select(const Ref<Node>& node) {
    if (node == selected) return;
    // The selection changes before any handler runs, so OnDeselect already sees the new node. If
    // it selects yet another, this one gets OnDeselect without ever having had OnSelect.
    const Ref<Node> previous = std::exchange(selected, node);
    const Ref<Node> chosen = selected;
    Deliver(previous, &SelectionHandler::OnDeselect);
    // The old node may have passed the selection on by itself.
    if (selected == chosen) Deliver(chosen, &SelectionHandler::OnSelect);
}

void EventRouter::OnEnable() {
    liveRouters->push_back(this);
}

void EventRouter::OnStart() {
    if (!selected) Select(firstSelected);
}

void EventRouter::OnDisable() {
    liveRouters->Remove(this);
}

void EventRouter::RouteNavigation() {
    if (const std::optional<Heading> step = NextStep()) {
        if (selected && selected->IsActive()) {
            Deliver(selected, &SelectionHandler::OnNavigate, *step);
        } else if (firstSelected && firstSelected->IsActive()) {
            // With no active selection, the first move just brings one back and goes no further.
            Select(firstSelected);
        }
    }
    // Submit and cancel come after the move, so they reach the node it led to.
    if (submitAction.Button().pressed) Deliver(selected, &SelectionHandler::OnSubmit);
    if (cancelAction.Button().pressed) Deliver(selected, &SelectionHandler::OnCancel);
}

std::optional<Heading> EventRouter::NextStep() {
    const std::optional<Heading> pressed = FindHeading(&ButtonState::pressed);
    const std::optional<Heading> held = FindHeading(&ButtonState::held);
    // Each call updates `heldHeading`. Letting go of Up while Right stays down changes the held
    // heading without a new press: no step, but the delay starts again.
    const bool changed = std::exchange(heldHeading, held) != held;
    if (pressed || changed) {
        nextRepeat = Clock::RealNow() + repeatDelay;
        return pressed;
    }
    if (!held || Clock::RealNow() < nextRepeat) return std::nullopt;
    // Counted from now, so a long frame gives one step and no burst. With a delay of 0.5 and an
    // interval of 0.1, steps come at about 0, 0.5 and 0.6 seconds.
    nextRepeat = Clock::RealNow() + repeatInterval;
    return held;
}

std::optional<Heading> EventRouter::FindHeading(bool ButtonState::*state) {
    // One heading at a time, the vertical ones first, so a diagonal counts as up or down.
    if (verticalAction.Button(ActionSide::Positive).*state) return Heading::Up;
    if (verticalAction.Button(ActionSide::Negative).*state) return Heading::Down;
    if (horizontalAction.Button(ActionSide::Positive).*state) return Heading::Right;
    if (horizontalAction.Button(ActionSide::Negative).*state) return Heading::Left;
    return std::nullopt;
}

}  // namespace engine
