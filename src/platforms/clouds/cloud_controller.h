#pragma once

#include "engine/physics/listeners.h"
#include "engine/ui/events/handlers.h"
#include "hero/input/rvk_input.h"
#include "platforms/clouds/i_craftable.h"

namespace Ruvek {

class AbstractMovementBounds;
class OneWayPlatform;

/// A cloud that the player drags and the hero rides, on the node of its platform's body. Clouds that touch merge.
/// A double tap, the right or middle button, or two fingers pulled apart split one.
class CloudController : public ICraftable,
                        public engine::PressHandler,
                        public engine::DragHandler,
                        public engine::OverlapListener {
public:
    using Touches = engine::List<engine::Ref<const engine::Pointer>>;

    static constexpr float minDoubleTapTime = 0.3f;

    static void Describe(engine::Type<CloudController>& type);

    /// One attempt is all a cloud gets: without a recipe it never merges again. The product waits for a new press.
    void Merge(ICraftable& otherCraftable);
    /// The parts are set side by side; after a pinch they lie on each other, and cannot merge until they have parted.
    void Split(bool pinchGesture);
    void changeBounds(const engine::Ref<AbstractMovementBounds>& newBounds) { bounds = newBounds; }

    bool StandindOnPlatform() const;
    /// That of `currentPointerEventData`, or `Pointer::kNoId`.
    int pointerID() const;
    void SetTouches(const Touches& list) { touches = list; }

    void OnPointerDown(const engine::Pointer& pointer) override;
    /// Any of its pointers ends the drag.
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnOverlapBegin(engine::Collider& other) override;
    void OnOverlapEnd(engine::Collider& other) override;

    /// May be empty. Products and parts inherit it.
    engine::Ref<AbstractMovementBounds> bounds;
    /// Through this it meets other clouds.
    engine::Ref<engine::Collider> triggerCollider;
    engine::Ref<OneWayPlatform> platform;
    bool moveable = true;
    /// The longest move of one physics step.
    float speed = 5;
    /// Whether meeting a cloud merges, and whether leaving one brings that back.
    bool canTriggerEnter = true;
    bool canTriggerExit = false;
    /// With touch it floats this far off the finger, which would hide it.
    bool useDragOffsetOnMobile = true;
    engine::Vec2 dragOffset{0, 0.5f};

    RVKInputType currentInputType = RVKInputType::TOUCH;
    /// Where the physics step takes the platform.
    engine::Vec2 destinationPosition;
    /// The pointer that the destination follows.
    engine::Ref<const engine::Pointer> currentPointerEventData;
    /// Every pointer that is down on it.
    Touches touches;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void OnInputEnabled(const engine::Ref<RVKCharacterController>& hero, const engine::Ref<RVKInput>& source);
    bool IsHeld() const { return _pointerID != engine::Pointer::kNoId; }
    /// Says whether this press is the second or a later one of a quick series.
    bool CountTap();
    void ForgetPointer();
    void FollowPointer();
    engine::Vec2 DragTarget() const;
    engine::Vec2 InWorld(engine::Vec2 screenPoint) const;
    bool IsPulledApart() const;
    engine::Ref<CloudController> CloudOf(const engine::Collider& other) const;
    /// Passes on what a product or part keeps of this cloud, and puts it at `place`.
    void HandDown(CloudController& heir, engine::Vec2 place) const;
    void SetUpPart(CloudController& part, int index, engine::Vec2 center, bool pinchGesture) const;

    int _pointerID = engine::Pointer::kNoId;
    int clickCounts = 0;
    float lastTapTime = 0;
    engine::Vec2 startDragTransformPosition;
    engine::Vec2 startWorldPosition;
    /// In screen pixels.
    engine::Vec2 moveFingerPosition;
    engine::Vec2 lastUpdatePosition;
};

/// Marks the node that a scene keeps its clouds under.
class CloudManager : public engine::Component {
public:
    static void Describe(engine::Type<CloudManager>& /*type*/) {}
};

}  // namespace Ruvek
