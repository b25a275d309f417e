/*
 * Rewrites its own mesh each late frame so that every vertex shows the part of the screen's
 * picture lying behind it, tinted with one colour.
 */
#include "visuals/surfaces/glass_reflection.h"

#include "engine/content/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"

namespace Ruvek {

RUVEK_REGISTER(GlassReflection);

void GlassReflection::Describe(engine::Type<GlassReflection>& type) {
    type.Base<ReflectingSurface>().Field("color", &GlassReflection::color);
}

void GlassReflection::Init() {
    meshRenderer().OwnMesh();
}

void GlassReflection::OnLateFrame() {
    engine::Mesh& mesh = meshRenderer().OwnMesh();
    // Must precede ToView, which reads the corners set here. Off screen, the mesh keeps its last
    // coordinates.
    if (!LookFor(mesh.Bounds())) return;

    const engine::Affine shift = uvTransform.Matrix();
    engine::Geometry& shape = mesh.Edit();
    shape.uv.clear();
    for (const engine::Vec3& vertex : shape.vertices) shape.uv.push_back(shift.MapPoint(ToView(engine::Vec2(vertex))));
    shape.colors.assign(shape.vertices.size(), ToColor32(color));
    UpdateMaterial();
}

}  // namespace Ruvek
