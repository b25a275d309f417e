/*
 * Turns the frame's pointer changes into handler calls, with one lasting record per pointer id. A
 * press or release first moves its pointer, which picks what lies under it, so both act on a fresh
 * hit. Press notes who is owed the rest of the gesture; Release settles with them and clears the
 * notes. The cursor, the pointers at rest and the wheel follow the replay, in that order.
 */
#include "engine/ui/events/pointer_tracker.h"

#include "engine/platform/device.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/events/ray_caster.h"

namespace engine {
namespace {

using Kind = PointerChange::Kind;

constexpr int kMouseId = PointerIdOf(MouseButton::Left);

/// Exits what no longer holds `target`, then enters what newly does.
void Hover(Pointer& pointer, const Ref<Node>& target) {
    // The index advances only past nodes that stay. A node is taken off the list before it hears
    // of its exit.
    for (int i = 0; i < pointer.hovered.Count();) {
        const Ref<Node> node = pointer.hovered[i];
        if (node && target && target->IsInside(*node)) {
            ++i;
            continue;
        }
        pointer.hovered.RemoveAt(i);
        Deliver(node, &HoverHandler::OnPointerExit, pointer);
    }
    // Keeps the innermost first: with panel and root hovered, a button inside the panel goes in at
    // 0, giving button, panel, root.
    int place = 0;
    for (Ref<Node> node = target; node; node = node ? node->Parent() : Ref<Node>()) {
        if (pointer.hovered.Contains(node)) continue;
        pointer.hovered.insert(pointer.hovered.begin() + place++, node);
        Deliver(node, &HoverHandler::OnPointerEnter, pointer);
    }
}

// A press while already held is ignored, so it cannot replace the nodes that are owed a release.
// All three are looked up before the first handler runs and may change the tree.
void Press(Pointer& pointer) {
    if (pointer.held) return;
    pointer.held = true;
    pointer.delta = {};
    pointer.pressPosition = pointer.position;
    pointer.pressHit = pointer.hit;
    pointer.pressed = FindHandler<PressHandler>(pointer.hit.node);
    pointer.clickable = FindHandler<ClickHandler>(pointer.hit.node);
    pointer.dragged = FindHandler<DragHandler>(pointer.hit.node);
    Deliver(pointer.pressed, &PressHandler::OnPointerDown, pointer);
    Deliver(pointer.dragged, &DragHandler::OnDragArmed, pointer);
}

void Release(Pointer& pointer) {
    if (!pointer.held) return;
    pointer.held = false;
    // Decided before OnPointerUp, whose handler may move or hide things. Two empty nodes also
    // compare equal, but then Deliver has nobody to call.
    const bool clicked = pointer.clickable == FindHandler<ClickHandler>(pointer.hit.node);
    Deliver(pointer.pressed, &PressHandler::OnPointerUp, pointer);
    if (clicked) Deliver(pointer.clickable, &ClickHandler::OnPointerClick, pointer);
    if (pointer.dragging && pointer.dragged) {
        Deliver(FindHandler<DropHandler>(pointer.hit.node), &DropHandler::OnDrop, pointer);
        Deliver(pointer.dragged, &DragHandler::OnEndDrag, pointer);
    }
    pointer.dragging = false;
    pointer.pressed = pointer.clickable = pointer.dragged = nullptr;
}

// One live handler that declines the threshold waives it for the whole node.
bool UsesDragThreshold(const Node& node) {
    return std::ranges::all_of(node.Components(), [](const Ref<Component>& component) {
        const DragHandler* handler = AsLiveHandler<DragHandler>(component);
        return !handler || handler->UsesDragThreshold();
    });
}

void BeginDrag(Pointer& pointer) {
    pointer.dragging = true;
    Deliver(pointer.dragged, &DragHandler::OnBeginDrag, pointer);
    // Scrolling a list by one of its buttons must not press that button.
    if (pointer.clickable != pointer.dragged) pointer.clickable = nullptr;
    // The node is cleared as it is told, so Release does not send it a second OnPointerUp.
    if (pointer.pressed != pointer.dragged) {
        Deliver(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer);
    }
}

}  // namespace

void PointerTracker::Update(const std::optional<Cursor>& cursor, float newDragThreshold) {
    dragThreshold = newDragThreshold;
    for (Track& track : tracks) track.seenThisFrame = false;
    for (const PointerChange& change : Input::PointerChanges()) Replay(change);
    UpdateCursor(cursor);
    // The world also moves under a pointer that stands still.
    for (Track& track : tracks) {
        if (track.onScreen && !track.seenThisFrame) MoveTo(track, track.pointer.position);
    }
    TurnWheel(Input::MouseWheel());
}

// A deque keeps references to its elements valid while it grows at the end; ReplayMouse holds one
// across further calls.
PointerTracker::Track& PointerTracker::TrackOf(int id) {
    const auto found = std::ranges::find(tracks, id, [](const Track& track) { return track.pointer.id; });
    return found != tracks.end() ? *found : tracks.emplace_back(id);
}

void PointerTracker::Replay(const PointerChange& change) {
    if (change.id < 0) return ReplayMouse(change);
    // A remote's touch surface is not the screen.
    if (Device::Current().platform == Platform::TvOS) return;

    Track& track = TrackOf(change.id);
    MoveTo(track, change.position);
    if (change.kind == Kind::Press) Press(track.pointer);
    // Release comes first, while the finger still has its hit. Leave alone would clear the hit and
    // lose the click.
    if (change.kind == Kind::Release) {
        Release(track.pointer);
        Leave(track);
    }
}

void PointerTracker::ReplayMouse(const PointerChange& change) {
    Track& own = TrackOf(change.id);
    if (change.kind == Kind::LeaveWindow) {
        // A held button stays on screen, so its drag can go on outside the window.
        if (!own.pointer.held) Leave(own);
        return;
    }
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        Track& track = TrackOf(PointerIdOf(button));
        // The buttons share one mouse, so those on screen move along with the one that changed.
        if (&track == &own || track.onScreen) MoveTo(track, change.position);
    }
    if (change.kind == Kind::Press) Press(own.pointer);
    if (change.kind == Kind::Release) {
        Release(own.pointer);
        if (!own.pointer.IsPrimary()) Leave(own);
    }
}

void PointerTracker::UpdateCursor(const std::optional<Cursor>& cursor) {
    Track& track = TrackOf(Pointer::kCursorId);
    if (!cursor) return Leave(track);

    MoveTo(track, cursor->position);
    const ButtonState& click = cursor->click;
    // This order fits several changes into one frame. Released and pressed again while held ends
    // the old press and starts a new one; pressed and released with nothing held at the end gives
    // a whole click.
    if (click.released || !click.held) Release(track.pointer);
    if (click.pressed) Press(track.pointer);
    if (!click.held) Release(track.pointer);
}

void PointerTracker::TurnWheel(Vec2 notches) {
    if (notches == Vec2()) return;
    Pointer& mouse = TrackOf(kMouseId).pointer;
    mouse.wheel = notches;
    Deliver(FindHandler<WheelHandler>(mouse.hit.node), &WheelHandler::OnWheel, mouse);
    mouse.wheel = {};
}

void PointerTracker::MoveTo(Track& track, Vec2 position) {
    Pointer& pointer = track.pointer;
    // A pointer that has just appeared reports no movement, so a new finger does not seem to jump
    // from where the last one lifted.
    pointer.delta = track.onScreen ? position - pointer.position : Vec2();
    pointer.position = position;
    track.onScreen = track.seenThisFrame = true;
    pointer.hit = RayCaster::Pick(pointer);
    if (pointer.IsPrimary()) Hover(pointer, pointer.hit.node);
    if (pointer.dragged && pointer.delta != Vec2()) Drag(pointer);
}

void PointerTracker::Leave(Track& track) {
    // Makes repeated calls harmless; UpdateCursor calls this in every frame without a cursor.
    if (!std::exchange(track.onScreen, false)) return;
    // With nothing under it, a pointer that is still pressed lets go without clicking or dropping.
    track.pointer.hit = {};
    Release(track.pointer);
    Hover(track.pointer, nullptr);
}

// With a threshold of 5 and a press at x = 100, 104 is still near and 105 starts the drag. Once
// begun, coming back near the press does not end it.
void PointerTracker::Drag(Pointer& pointer) const {
    if (!pointer.dragging) {
        const bool nearPress = Distance(pointer.pressPosition, pointer.position) < dragThreshold;
        if (nearPress && UsesDragThreshold(*pointer.dragged)) return;
        BeginDrag(pointer);
    }
    Deliver(pointer.dragged, &DragHandler::OnDrag, pointer);
}

}  // namespace engine
