#pragma once

#include "engine/ui/events/handlers.h"
#include "platforms/dragging/pointer_hold.h"

namespace Ruvek {

class CorePlatform;

/// Follows one dragging pointer through the world and pulls a platform after it. Since the platform is moved by
/// request, it goes on meeting walls and carrying riders.
class DragHandle : public engine::Component, public engine::DragHandler {
public:
    static void Describe(engine::Type<DragHandle>& type);

    bool IsDragged() const { return hold.IsHeld(); }

    void OnBeginDrag(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override { hold.Follow(pointer, moveable); }
    void OnEndDrag(const engine::Pointer& pointer) override;

    engine::Ref<CorePlatform> platform;
    /// On each axis, the speed for each unit of distance to the drag point; and the cap of that speed.
    engine::Vec2 force;
    float clampForce = 1;
    bool moveable = true;
    /// Steer by how the drag point moves instead of where it is.
    bool dragRelative = false;
    /// How much the platform sags while pulled.
    float gravityScale = 1;

    /// The drag point, which stays when the drag ends.
    engine::Vec2 worldDragPosition;
    engine::Vec2 worldVelocity;

protected:
    void OnDisable() override { hold.Clear(); }

    virtual void DragBegan() = 0;
    virtual void DragEnded() = 0;

    /// Once a frame. The drag point lies `shift` pixels off the pointer.
    void TrackPointer(engine::Vec2 shift = {});
    /// Requests one physics step's worth of motion.
    void Pull();

    PointerHold hold;

private:
    engine::Vec2 PointerInWorld(engine::Vec2 shift) const;
};

}  // namespace Ruvek
