#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "engine/render/geometry.h"

namespace engine {

/// Geometry that drawers share. Changing it every frame costs no more than leaving it alone.
class Mesh : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    static Ref<Mesh> Create(Geometry geometry = {}, std::string name = {});

    const Geometry& Shape() const { return shape; }
    /// For changing the geometry in place. Ask again for each change, so that the bounds follow.
    Geometry& Edit();

    /// The box around the vertices, unless `SetBounds` gave another since the last `Edit`.
    const Box& Bounds() const;
    void SetBounds(const Box& box) { bounds = box; }
    void RecalculateBounds() { bounds.reset(); }

    void OnLoaded() override;

private:
    List<Color> Colors() const;
    void SetColors(const List<Color>& colors);

    Geometry shape;
    mutable std::optional<Box> bounds;
    /// Content's short way to ask for a rectangle of this size around the origin.
    std::optional<Vec2> quad;
};

}  // namespace engine
