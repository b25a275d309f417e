/*
 * Casts a ray from the pointer's place on the screen into the physics world and adds an entry to
 * `hits` for each collider struck. The first result also gives the pointer its world position and
 * normal. Without a camera or a result, the pointer and the list stay as they were.
 */
#include "hero/input/touch_2d_raycaster.h"

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Ruvek {
namespace {

/// Colliders less than a hundredth of a unit apart in z may count as equally near.
constexpr float kDepthStepsPerUnit = 100;

}  // namespace

RUVEK_REGISTER(Touch2DRaycaster);

void Touch2DRaycaster::Describe(engine::Type<Touch2DRaycaster>& type) {
    type.Base<CameraRayCaster>();
}

void Touch2DRaycaster::Raycast(engine::Pointer& pointer, engine::List<engine::PointerHit>& hits) {
    const engine::Ref<engine::Camera> camera = EventCamera();
    if (!camera) return;

    const engine::ViewRay ray = camera->ScreenToRay(pointer.position);
    // Only x and y of the ray are used, and its length is the span between the clip planes.
    // `found` limits a cast to 32 results.
    const std::span<engine::Hit> nearest =
        engine::Physics::CastRay(engine::Vec2(ray.origin), engine::Vec2(ray.direction),
                                 camera->farClip - camera->nearClip, VisibleMask(*camera), found);
    if (nearest.empty()) return;

    pointer.worldPosition = {nearest.front().point, 0};
    pointer.worldNormal = {nearest.front().normal, 0};
    for (const engine::Hit& hit : nearest) {
        engine::Node& node = hit.collider->GetNode();
        const engine::Ref<engine::Body> body = hit.collider->GetBody();
        // The depth is negated so that the least z gets the greatest value: z 0.5 gives -50 and z
        // -0.25 gives 25. Distance is taken to the body's node if there is one, so colliders of
        // one body share it. The index continues from entries already in the list.
        hits.push_back({
            .node = node,
            .caster = this,
            .depth = engine::RoundToInt(-kDepthStepsPerUnit * node.Position().z),
            .distance = engine::Distance(camera->GetNode().Position(), (body ? body->GetNode() : node).Position()),
            .index = hits.Count(),
        });
    }
}

}  // namespace Ruvek
