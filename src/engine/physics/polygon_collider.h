#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace engine {

/// The area inside closed paths, which may be concave and wind either way. A path inside another is a hole.
class PolygonCollider final : public Collider {
public:
    static void Describe(Type<PolygonCollider>& type);

    const List<Contour>& Paths() const { return paths; }
    void SetPaths(const List<Contour>& newPaths) { Change(paths, newPaths); }
    /// Adds empty paths as needed to reach `index`.
    void SetPath(int index, std::span<const Vec2> points);

private:
    void Trace(ColliderShape& shape) const override;

    List<Contour> paths;
};

}  // namespace engine
