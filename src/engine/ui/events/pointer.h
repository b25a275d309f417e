#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/input/control.h"
#include "engine/math/vector.h"

namespace engine {

class Camera;
class Node;
class RayCaster;

/// Something that a ray caster found under a pointer.
struct PointerHit {
    Ref<Node> node;
    Ref<RayCaster> caster;
    // What decides between hits, in this order: the greater layer, order and depth, then the lesser distance and index.
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
    float distance = 0;
    int index = 0;
};

/// A finger, a mouse button or the pad's cursor. Each id has one record for the whole run, updated in place, so a
/// handler may keep a `Ref<const Pointer>` and go on reading it.
class Pointer final : public Object {
public:
    /// Touches count from 0 and the mouse buttons are -1 to -3.
    static constexpr int kCursorId = -4;
    /// For a component that follows one pointer at a time and has none.
    static constexpr int kNoId = std::numeric_limits<int>::min();

    explicit Pointer(int id);

    const std::string& Name() const override;

    /// The left mouse button, a finger or the cursor.
    bool IsPrimary() const { return button == MouseButton::Left; }

    /// The camera through which the latest press was seen. Empty for an overlay canvas.
    Ref<Camera> PressCamera() const;

    const int id;
    const MouseButton button;

    /// Screen pixels from the bottom left.
    Vec2 position;
    /// The movement that is being reported; zero at rest.
    Vec2 delta;
    Vec2 pressPosition;
    /// Notches of the wheel, during `OnWheel`.
    Vec2 wheel;
    /// Where a ray caster last met the world.
    Vec3 worldPosition;
    Vec3 worldNormal;

    /// From just before `OnPointerDown` to just before `OnPointerUp`.
    bool held = false;
    /// From `OnBeginDrag` through `OnEndDrag`.
    bool dragging = false;

    /// What is on top now, and what was when the press began.
    PointerHit hit;
    PointerHit pressHit;

    // Who is owed the rest of this press.
    Ref<Node> pressed;
    Ref<Node> clickable;
    Ref<Node> dragged;

    /// The node under the pointer and its ancestors, innermost first.
    List<Ref<Node>> hovered;
};

}  // namespace engine
