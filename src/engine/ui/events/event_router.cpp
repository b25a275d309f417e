#include "engine/ui/events/event_router.h"

#include "engine/content/type.h"
#include "engine/input/actions.h"
#include "engine/scene/clock.h"
#include "engine/ui/events/pointer_tracker.h"

namespace engine {
namespace {

Static<List<Ref<EventRouter>>> liveRouters;
Static<PointerTracker> pointers;
Static<std::optional<Vec2>> cursorPosition;

}  // namespace

RUVEK_REGISTER(EventRouter);

void EventRouter::Describe(Type<EventRouter>& type) {
    type.Field("firstSelected", &EventRouter::firstSelected)
        .Field("dragThreshold", &EventRouter::dragThreshold)
        .Field("repeatDelay", &EventRouter::repeatDelay)
        .Field("repeatInterval", &EventRouter::repeatInterval)
        .Field("horizontalAction", &EventRouter::horizontalAction)
        .Field("verticalAction", &EventRouter::verticalAction)
        .Field("submitAction", &EventRouter::submitAction)
        .Field("cancelAction", &EventRouter::cancelAction)
        .Field("cursorClickAction", &EventRouter::cursorClickAction)
        .Operation("Select", &EventRouter::Select)
        .Order(kEngineOrder);
}

Ref<EventRouter> EventRouter::Current() {
    return liveRouters->empty() ? Ref<EventRouter>() : liveRouters->front();
}

void EventRouter::RouteFrame() {
    const std::optional<Vec2> position = std::exchange(*cursorPosition, std::nullopt);
    const Ref<EventRouter> router = Current();
    if (!router) return;
    Guarded(router.Get(), [&] {
        std::optional<PointerTracker::Cursor> cursor;
        if (position) cursor = {*position, Actions::Button(router->cursorClickAction)};
        pointers->Update(cursor, router->dragThreshold);
        if (router) router->RouteNavigation();
    });
}

void EventRouter::PointCursorAt(Vec2 position) {
    *cursorPosition = position;
}

void EventRouter::Select(const Ref<Node>& node) {
    if (node == selected) return;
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
            Select(firstSelected);
        }
    }
    if (Actions::Button(submitAction).pressed) Deliver(selected, &SelectionHandler::OnSubmit);
    if (Actions::Button(cancelAction).pressed) Deliver(selected, &SelectionHandler::OnCancel);
}

std::optional<Heading> EventRouter::NextStep() {
    const std::optional<Heading> pressed = FindHeading(&ButtonState::pressed);
    const std::optional<Heading> held = FindHeading(&ButtonState::held);
    const bool changed = std::exchange(heldHeading, held) != held;
    if (pressed || changed) {
        nextRepeat = Clock::RealNow() + repeatDelay;
        return pressed;
    }
    if (!held || Clock::RealNow() < nextRepeat) return std::nullopt;
    nextRepeat = Clock::RealNow() + repeatInterval;
    return held;
}

std::optional<Heading> EventRouter::FindHeading(bool ButtonState::*state) const {
    if (Actions::Button(verticalAction, ActionSide::Positive).*state) return Heading::Up;
    if (Actions::Button(verticalAction, ActionSide::Negative).*state) return Heading::Down;
    if (Actions::Button(horizontalAction, ActionSide::Positive).*state) return Heading::Right;
    if (Actions::Button(horizontalAction, ActionSide::Negative).*state) return Heading::Left;
    return std::nullopt;
}

}  // namespace engine
