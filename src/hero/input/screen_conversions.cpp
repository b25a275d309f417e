/*
 * Maps screen points into the world at a node's depth, and works out the corners and the bounding
 * box of what a camera sees. The overloads without a camera dereference the main one, so it must
 * exist when they are called.
 */
#include "hero/input/screen_conversions.h"

#include "engine/render/camera.h"

namespace Ruvek {

using engine::Camera;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

Vec3 ScreenConversions::ScreenToWorld(Vec2 screenPoint, const Node& node) {
    return ScreenToWorld(*Camera::Main(), screenPoint, node);
}

Vec3 ScreenConversions::ScreenToWorld(const Camera& camera, Vec2 screenPoint, const Node& node) {
    // Depth is the plain difference in world z, without its sign: a camera at z -10 and a node at
    // z 2 give 12.
    return camera.ScreenToWorld({screenPoint, std::abs(camera.GetNode().Position().z - node.Position().z)});
}

Vec3 ScreenConversions::ScreenToLocal(Vec2 screenPoint, const Node& node) {
    return ScreenToLocal(*Camera::Main(), screenPoint, node);
}

Vec3 ScreenConversions::ScreenToLocal(const Camera& camera, Vec2 screenPoint, const Node& node) {
    return node.PointToLocal(ScreenToWorld(camera, screenPoint, node));
}

ScreenConversions::Corners ScreenConversions::GetCorners(const Camera& camera, float distanceFromCamera) {
    // Viewport coordinates run from 0 to 1 with y upwards, so (0, 1) is the top left.
    const auto corner = [&](float x, float y) { return camera.ViewportToWorld({x, y, distanceFromCamera}); };
    return {corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 0)};
}

engine::Box ScreenConversions::GetBounds(const Camera& camera) {
    const Corners near = GetCorners(camera, camera.nearClip);
    // Starts as a single point on a real corner, so that the box does not take in the world's
    // origin by accident.
    engine::Box bounds{near.topLeft, near.topLeft};
    // Both planes are needed, since a perspective view is wider at the far one and a turned camera
    // shifts the two against each other.
    for (const Corners& plane : {near, GetCorners(camera, camera.farClip)}) {
        for (const Vec3& corner : {plane.topLeft, plane.topRight, plane.bottomLeft, plane.bottomRight}) {
            bounds = bounds.Including(corner);
        }
    }
    return bounds;
}

}  // namespace Ruvek
