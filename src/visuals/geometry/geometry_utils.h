#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {
class Mesh;
}

/// Changes meshes in place. Angles are in degrees.
namespace Ruvek::GeometryUtils {

enum class ColorChannel { RED, GREEN, BLUE, ALPHA };

engine::Mesh& ChangeMeshColor(engine::Mesh& mesh, engine::Color32 color);
engine::Mesh& ChangeMeshColor(engine::Mesh& mesh, engine::Color color);
engine::Mesh& ChangeMeshColor(engine::Mesh& mesh, ColorChannel channel, std::uint8_t value);
/// `value` is clamped to 0..1.
engine::Mesh& ChangeMeshColor(engine::Mesh& mesh, ColorChannel channel, float value);

void TranslateMesh(engine::Mesh& mesh, engine::Vec3 anchor);
void ScaleMesh(engine::Mesh& mesh, engine::Vec3 scale);
void RotateMesh(engine::Mesh& mesh, engine::Vec3 euler);
/// Scales, then turns, then moves.
void TRSMesh(engine::Mesh& mesh, engine::Vec3 position, engine::Vec3 rotation, engine::Vec3 scale);

}  // namespace Ruvek::GeometryUtils
