#pragma once

#include <optional>

#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace engine {

/// Anything that cameras draw. They paint by sorting layer, then sorting order, then from far to near along their axis
/// (by the node's position), then in the order of creation. There is no depth buffer.
class Drawer : public Component {
public:
    static void Describe(Type<Drawer>& type);

    /// The live ones, in no order.
    static const List<Ref<Drawer>>& All();

    Drawer();

    /// The box around what `Paint` draws, before `ToWorld`; nothing when there is nothing to draw.
    virtual std::optional<Box> LocalBounds() = 0;
    /// Not called when off screen or when the game does not draw, so it must change nothing that play depends on.
    virtual void Paint(Painter& painter) = 0;
    /// The node's placement, unless the drawer's geometry lies in another space.
    virtual Mat4 ToWorld() const { return GetNode().WorldMatrix(); }

    unsigned CreationRank() const { return creationRank; }

    void OnEnable() override;
    void OnDisable() override;

    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Multiplies the vertex colours.
    Color color;
    /// Empty for `Material::Default`.
    Ref<Material> material;

protected:
    /// Draws with this drawer's placement, material and colour.
    void PaintGeometry(Painter& painter, const Geometry& geometry, Texture* texture = nullptr) const;

private:
    unsigned creationRank;
    int liveIndex = -1;
};

}  // namespace engine
