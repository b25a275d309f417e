/*
 * Recolours and transforms meshes through the geometry that each one gives out for editing. The
 * colour overloads come down to two that write, one for whole colours and one for a single
 * channel. Moving, scaling and turning all go through one matrix.
 */
#include "visuals/geometry/geometry_utils.h"

#include "engine/render/mesh.h"

namespace Ruvek::GeometryUtils {
namespace {

using engine::Color32;
using engine::Mesh;
using engine::Vec3;

/// One colour for each vertex, also where the mesh left them out.
engine::List<Color32>& EditColors(Mesh& mesh) {
    engine::Geometry& geometry = mesh.Edit();
    geometry.colors.resize(geometry.vertices.size());
    return geometry.colors;
}

}  // namespace

Mesh& ChangeMeshColor(Mesh& mesh, Color32 color) {
    std::ranges::fill(EditColors(mesh), color);
    return mesh;
}

Mesh& ChangeMeshColor(Mesh& mesh, engine::Color color) {
    return ChangeMeshColor(mesh, engine::ToColor32(color));
}

Mesh& ChangeMeshColor(Mesh& mesh, ColorChannel channel, std::uint8_t value) {
    // The order must match `ColorChannel`, whose value is the index: BLUE is 2 and picks `b`.
    constexpr std::array kChannels{&Color32::r, &Color32::g, &Color32::b, &Color32::a};
    const auto index = static_cast<std::size_t>(channel);
    // Checked before EditColors is called, so a channel outside the four leaves the mesh
    // untouched.
    if (index >= kChannels.size()) return mesh;
    for (Color32& color : EditColors(mesh)) color.*kChannels[index] = value;
    return mesh;
}

Mesh& ChangeMeshColor(Mesh& mesh, ColorChannel channel, float value) {
    // Clamping first keeps the result within a byte: 1.7 counts as 1 and gives 255, and 0.2 gives
    // 51.
    return ChangeMeshColor(mesh, channel, static_cast<std::uint8_t>(engine::RoundToInt(255 * engine::Clamp01(value))));
}

void TranslateMesh(Mesh& mesh, Vec3 anchor) {
    // The scale has to be one here: a scale of zero would collapse the whole mesh onto the anchor.
    TRSMesh(mesh, anchor, {}, Vec3(1));
}

void ScaleMesh(Mesh& mesh, Vec3 scale) {
    TRSMesh(mesh, {}, {}, scale);
}

void RotateMesh(Mesh& mesh, Vec3 euler) {
    TRSMesh(mesh, {}, euler, Vec3(1));
}

void TRSMesh(Mesh& mesh, Vec3 position, Vec3 rotation, Vec3 scale) {
    const engine::Mat4 matrix = engine::Compose(position, engine::FromEuler(rotation), scale);
    for (Vec3& vertex : mesh.Edit().vertices) vertex = engine::MapPoint(matrix, vertex);
}

}  // namespace Ruvek::GeometryUtils
