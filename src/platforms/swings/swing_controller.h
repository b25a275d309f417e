#pragma once

#include "engine/ui/events/handlers.h"
#include "platforms/dragging/pointer_hold.h"

namespace Ruvek {

class OneWayPlatform;

/// Pushes a platform toward the pointer that drags it, or else the way its riders walk. It only adds to the velocity,
/// so the platform's `preserveVelocity` decides how long a push lasts.
class SwingController : public engine::Component, public engine::DragHandler {
public:
    static void Describe(engine::Type<SwingController>& type);

    void OnBeginDrag(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override { hold.Follow(pointer, moveable); }
    void OnEndDrag(const engine::Pointer& pointer) override { hold.End(pointer); }

    engine::Ref<OneWayPlatform> platform;
    float walkForce = 1;
    /// The pull on each axis for each unit of distance, up to `clampForce`.
    engine::Vec2 force;
    float clampForce = 1;
    bool moveable = true;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override { hold.Clear(); }

    engine::Vec2 WalkPush() const;

    PointerHold hold;
    engine::Vec2 worldPosition;
};

}  // namespace Ruvek
