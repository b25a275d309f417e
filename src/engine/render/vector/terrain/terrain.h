#pragma once

#include <memory>

#include "engine/render/drawer.h"
#include "engine/render/vector/terrain/terrain_outline.h"

namespace engine {

class TerrainLook;
class TerrainStyle;

/// A piece of ground, whose one outline gives both its picture and its collider. See docs/content/terrain.md.
/// After a change to a terrain that has woken, call `Rebuild` and `RecreateCollider`.
class Terrain : public Drawer {
public:
    static void Describe(Type<Terrain>& type);

    Terrain();
    ~Terrain() override;

    /// Adds a point after the last one.
    void AddPoint(Vec2 point);
    /// Adds a point between the ends of the edge that is nearest to it.
    void InsertPoint(Vec2 point);
    void ClearPoints();

    void Rebuild();
    /// Gives the outline to the node's polygon collider, adding one if need be. Does nothing unless `solid`.
    void RecreateCollider();

    void OnWake() override;
    std::optional<Box> LocalBounds() override;
    void Paint(Painter& painter) override;

    Ref<TerrainStyle> style;
    List<TerrainPoint> points;
    float rounding = 0.15f;  ///< For the points that do not give their own.
    int seed = 0;            ///< Another one reshuffles hems, strata and scatter.
    bool solid = true;

private:
    /// Made when a camera first asks for it.
    TerrainLook& Look();

    std::unique_ptr<TerrainLook> look;
};

}  // namespace engine
