#pragma once

#include <optional>

#include "engine/base/ref.h"
#include "engine/math/affine.h"
#include "engine/render/painter.h"

namespace engine {

class Camera;
class ClipMask;
class Node;

/// Walks a canvas once and paints its widgets, each under the tints and masks of the nodes above it.
class CanvasPainter {
public:
    /// `camera` is empty for an overlay.
    CanvasPainter(Painter& painter, const Ref<Camera>& camera, Color tint);

    void PaintTree(Node& node);

    // For the widget whose turn it is. Positions are in its node's space.

    /// An empty mesh to fill and draw, shared by all widgets.
    Geometry& BlankMesh();
    void Draw(const Geometry& mesh, Brush brush, const Affine& placement = {});
    /// Sends what was drawn so far, before a texture that it uses is overwritten.
    void Flush() { painter.Flush(); }

    Affine ToScreen() const { return ToScreen(*current); }
    float PixelsPerUnit() const;
    /// Whether the node stands upright on an overlay at its canvas's own scale, so that it can keep to whole pixels.
    bool IsPixelAligned() const;

private:
    Affine ToScreen(const Node& node) const;
    void NarrowClip(const ClipMask& mask);
    void PaintOwn(Node& node);
    void PaintChildren(Node& node);
    void PaintThroughShape(Node& node);

    Painter& painter;
    Ref<Camera> camera;
    Ref<Node> root;
    Ref<Node> current;
    Color tint;
    std::optional<ClipRect> clip;
    /// While a mask's shape is being painted: how many masks that has pushed.
    std::optional<int> pushedMasks;
};

}  // namespace engine
