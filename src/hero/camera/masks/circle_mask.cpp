/*
 * Builds a ring of triangles from the hole's edge out to a border beyond the view. Init has to
 * come first, since it creates the mask that the controller's other methods use. UpdateRect then
 * stores the view's size and the hole's centre, and UpdateMesh turns them into triangles, so a
 * moved target shows only after both have run again.
 */
#include "hero/camera/masks/circle_mask.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "hero/camera/camera_controller.h"

namespace Ruvek {
namespace {

// This gives three wedges, the fewest that enclose a hole; a single step would make Build divide
// by zero.
constexpr int kLeastSegments = 4;
/// In front of the letterbox.
constexpr float kIrisDistance = 0.1f;

}  // namespace

RUVEK_REGISTER(CircleMask);
RUVEK_REGISTER(CircleMaskController);

void CircleMask::Describe(engine::Type<CircleMask>& type) {
    type.Base<OverlayMask>()
        .Field("segments", &CircleMask::segments)
        .Field("radius", &CircleMask::radius)
        .Field("center", &CircleMask::center);
}

void CircleMask::Build(engine::Geometry& shape) const {
    const int steps = std::max(segments, kLeastSegments);
    const engine::Vec2 reach = Reach();
    // The last step goes past the first, which closes the ring without a seam.
    for (int i = 0; i <= steps; ++i) {
        const engine::Vec2 outward = engine::Direction(engine::kFullTurn * i / (steps - 1));
        const int inner = shape.AddVertex({center + outward * radius, 0});
        // The length of reach gets to the border in every direction, and the clamp pulls it back
        // onto it: with a reach of 8.8 by 4.95, the point at 45 degrees goes from (7.14, 7.14) to
        // (7.14, 4.95).
        const int outer = shape.AddVertex({glm::clamp(outward * engine::Length(reach), -reach, reach), 0});
        if (i == 0) continue;
        // Vertices alternate between inner and outer, so 2 less is the same corner of the previous
        // step.
        shape.AddTriangle(inner - 2, inner, outer - 2);
        shape.AddTriangle(inner, outer, outer - 2);
    }
}

void CircleMaskController::Describe(engine::Type<CircleMaskController>& type) {
    type.Field("camera", &CircleMaskController::camera).Field("target", &CircleMaskController::target);
}

void CircleMaskController::Init() {
    mask = GetNode().GetOrAdd<CircleMask>();
    mask->PlaceBefore(camera, kIrisDistance);
    mask->Init();
}

void CircleMaskController::UpdateRect() {
    if (!camera) return;
    mask->rectangle = engine::Rect::FromCenter({}, camera->HalfViewSize() * 2.f);
    mask->center = {};
    // Without a target the hole stays in the middle. The division brings the offset to the
    // overlay's scale: 3 units at a zoom of 6 become 0.5.
    if (target)
        mask->center = engine::Vec2(GetNode().PointToLocal(target->Position())) / CameraController::instance()->zoom();
}

}  // namespace Ruvek
