/*
 * Edits the outline of `terrain` on button presses. Both edits change the points first and end in
 * `Rebuild`, without which the shape and its collider would lag behind the points.
 */
#include "devtools/procedural_insert.h"

#include "engine/content/type.h"
#include "engine/input/actions.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/vector/terrain/terrain.h"

namespace Ruvek {

RUVEK_REGISTER(ProceduralInsert);

void ProceduralInsert::Describe(engine::Type<ProceduralInsert>& type) {
    type.Field("terrain", &ProceduralInsert::terrain);
}

void ProceduralInsert::OnFrame() {
    // If both buttons go down in one frame, the reset comes second and wins.
    if (engine::Actions::Button("Fire1").pressed) InsertUnderMouse();
    if (engine::Actions::Button("Fire2").pressed) ResetToSlab();
}

void ProceduralInsert::InsertUnderMouse() {
    const engine::ViewRay ray = engine::Camera::Main()->ScreenToRay(engine::Input::MousePosition());
    // A ray that runs along the plane z = 0 has no usable crossing, and the division below would
    // blow up.
    if (std::abs(ray.direction.z) < engine::kTinyLength) return;
    // Solves origin.z + distance * direction.z = 0: from z = -10 with direction.z = 0.5 the
    // distance is 20. A negative result lies behind the camera.
    const float distance = -ray.origin.z / ray.direction.z;
    if (distance <= 0) return;

    // Terrain points are relative to the node, hence the subtraction.
    terrain->InsertPoint(engine::Vec2(ray.origin + ray.direction * distance) - terrain->GetNode().Position2D());
    Rebuild();
}

void ProceduralInsert::ResetToSlab() {
    const engine::Vec2 corners[] = {{-16, 4}, {16, 4}, {16, -4}, {-16, -4}};
    terrain->ClearPoints();
    for (const engine::Vec2& corner : corners) terrain->AddPoint(corner);
    Rebuild();
}

void ProceduralInsert::Rebuild() {
    terrain->Rebuild();
    terrain->RecreateCollider();
}

}  // namespace Ruvek
