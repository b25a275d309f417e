#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/pointer.h"

namespace engine {

/// Tells the event router what lies under a pointer, for as long as it is live.
class RayCaster : public Component {
public:
    /// What is on top at the pointer's position, over all live casters. Its node is empty when nothing is there.
    static PointerHit Pick(Pointer& pointer);
    /// The same for a place on the screen.
    static PointerHit Pick(Vec2 position);

    /// Appends a hit for everything under `pointer.position`, in any order.
    virtual void Raycast(Pointer& pointer, List<PointerHit>& hits) = 0;

    /// The camera that this caster looks through; empty for an overlay. Overlays win over all cameras, and a camera
    /// of greater depth over a lesser one, before the hits themselves are compared.
    virtual Ref<Camera> EventCamera() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
