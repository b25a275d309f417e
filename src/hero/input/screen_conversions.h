#pragma once

#include "engine/math/rect.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace Ruvek {

/// The ways from the screen into the world that both pickers offer. Without a camera they use the main one.
class ScreenConversions {
public:
    struct Corners {
        engine::Vec3 topLeft;
        engine::Vec3 topRight;
        engine::Vec3 bottomLeft;
        engine::Vec3 bottomRight;
    };

    /// The point under `screenPoint` that is as far from the camera, along z, as `node` is.
    static engine::Vec3 ScreenToWorld(engine::Vec2 screenPoint, const engine::Node& node);
    static engine::Vec3 ScreenToWorld(const engine::Camera& camera, engine::Vec2 screenPoint, const engine::Node& node);
    /// That point in the node's own space.
    static engine::Vec3 ScreenToLocal(engine::Vec2 screenPoint, const engine::Node& node);
    static engine::Vec3 ScreenToLocal(const engine::Camera& camera, engine::Vec2 screenPoint, const engine::Node& node);

    static Corners GetCorners(const engine::Camera& camera, float distanceFromCamera);
    /// Around all that lies between the camera's clip planes.
    static engine::Box GetBounds(const engine::Camera& camera);
};

}  // namespace Ruvek
