#pragma once

/// Meshes are built last in the late frame, when the camera and all that moves them have had their turn.
namespace Ruvek::LateOrder {

inline constexpr int kRopeHandles = 500;
inline constexpr int kMeshes = 510;

}  // namespace Ruvek::LateOrder
