#pragma once

#include "engine/scene/layers.h"
#include "engine/ui/events/ray_caster.h"

namespace engine {

/// The base of casters that sit on a camera and pick things in the world.
class CameraRayCaster : public RayCaster {
public:
    static void Describe(Type<CameraRayCaster>& type);

    /// The camera on this node, else the main one.
    Ref<Camera> EventCamera() const override;
    /// The layers of `eventMask` that the camera draws.
    LayerMask VisibleMask() const;
    /// The same for the event camera that the caller has already found.
    LayerMask VisibleMask(const Camera& camera) const;

    LayerMask eventMask = LayerMask::All();
};

}  // namespace engine
