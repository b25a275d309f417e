#pragma once

#include "engine/render/geometry.h"
#include "engine/ui/canvas/widget.h"

namespace engine {

class Material;
class Texture;

/// A widget that shows something. For a mesh of your own, override `BuildMesh`, and `MainTexture` if it has one.
class Visual : public Widget {
public:
    static void Describe(Type<Visual>& type);

    /// Fills an empty mesh in the node's space, with `color` in its vertices; by default, the plain rectangle.
    /// It is called for every frame that is drawn.
    virtual void BuildMesh(Geometry& mesh);
    /// Empty for plain white.
    virtual Ref<Texture> MainTexture() const { return {}; }

    void Paint(CanvasPainter& painter) override;
    bool CatchesPointer(Vec2 /*screenPoint*/, const Ref<Camera>& /*camera*/) override { return blocksPointers; }

    Color color;
    /// Empty for `Material::Default`.
    Ref<Material> material;
    bool blocksPointers = true;
};

/// A sprite that is one unit long in the world is this long on a canvas.
inline constexpr float kUnitsPerWorldUnit = 100;

/// How a picture of another shape goes into a rectangle.
enum class PictureFit { Stretch, Inside, Cover };

/// Where a picture of `size` lies in `room`. What is spare, or sticks out, is shared out by `pivot`.
Rect FitPicture(Vec2 size, const Rect& room, PictureFit fit, Vec2 pivot);

/// Adds the part of a textured quad that lies inside `shown`.
void AddCutQuad(Geometry& mesh, const Rect& rect, const Rect& textureRect, const Rect& shown, Color color);

}  // namespace engine
