/*
 * Picks the event camera, the node's own before the main one, and narrows `eventMask` to the
 * layers it draws; without a camera the mask is used unchanged.
 */
#include "engine/ui/events/camera_ray_caster.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"

namespace engine {

void CameraRayCaster::Describe(Type<CameraRayCaster>& type) {
    type.Field("eventMask", &CameraRayCaster::eventMask);
}

Ref<Camera> CameraRayCaster::EventCamera() const {
    const Ref<Camera> own = Get<Camera>();
    return own ? own : Camera::Main();
}

LayerMask CameraRayCaster::VisibleMask() const {
    const Ref<Camera> camera = EventCamera();
    return camera ? VisibleMask(*camera) : eventMask;
}

LayerMask CameraRayCaster::VisibleMask(const Camera& camera) const {
    return eventMask & camera.layers;
}

}  // namespace engine
