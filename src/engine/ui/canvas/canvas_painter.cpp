/*
 * Paints a node tree depth first, carrying the tint and the clip rectangle down and restoring both
 * on the way back up. At each node the widgets' tints and the clip mask apply first, then the node
 * paints itself, its children and lastly whatever goes over them. Widgets call back into `Draw`,
 * which places their meshes by the node in `current` and either draws them or pushes them as
 * masks.
 */
#include "engine/ui/canvas/canvas_painter.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/masks.h"

namespace engine {
namespace {

constexpr float kScaleTolerance = 0.001f;

Static<Geometry> sharedMesh;

// Each edge of the result fades as it does in the rectangle that it comes from.
ClipRect Intersect(const ClipRect& outer, ClipRect inner) {
    for (const int axis : {kHorizontal, kVertical}) {
        // With an outer span of 0 to 100 and an inner one of 40 to 150, the result is 40 to 100:
        // the low edge keeps the inner fade, the high edge takes the outer one. This must be
        // settled before `area` changes below.
        if (outer.area.Min()[axis] > inner.area.Min()[axis]) inner.fade[axis] = outer.fade[axis];
        if (outer.area.Max()[axis] < inner.area.Max()[axis]) inner.fade[axis + 2] = outer.fade[axis + 2];
    }
    inner.area = inner.area.Intersection(outer.area);
    return inner;
}

}  // namespace

CanvasPainter::CanvasPainter(Painter& painter, const Ref<Camera>& camera, Color tint)
    : painter(painter), camera(camera), tint(tint) {}

void CanvasPainter::PaintTree(Node& node) {
    if (Canvas::Skips(node)) return;
    // The first node painted is the canvas's own; `IsPixelAligned` measures scale against it.
    if (!root) root = node;
    const Color outerTint = tint;
    const std::optional<ClipRect> outerClip = clip;

    ForEachWidget(node, [&](Widget& widget) { tint *= widget.Tint(); });
    if (const auto mask = GetLive<ClipMask>(node)) NarrowClip(*mask);
    if (tint.a > 0) {
        const auto shape = GetLive<ShapeMask>(node);
        if (!shape || shape->showsShape) PaintOwn(node);
        shape ? PaintThroughShape(node) : PaintChildren(node);
    }
    if (std::exchange(clip, outerClip) != outerClip) painter.SetClip(clip);

    // Painting the children moved `current` on. The clip is already undone here, so this node's
    // own clip mask does not cut what is painted over it.
    current = node;
    if (tint.a > 0) ForEachWidget(node, [&](Widget& widget) { widget.PaintOver(*this); });
    tint = outerTint;
}

Geometry& CanvasPainter::BlankMesh() {
    // Clearing it ends the use of the previous mesh, so a widget has to draw one before it asks
    // for the next.
    sharedMesh->Clear();
    return *sharedMesh;
}

void CanvasPainter::Draw(const Geometry& mesh, Brush brush, const Affine& placement) {
    if (mesh.triangles.empty()) return;
    const Mat4 toWorld = current->WorldMatrix() * placement.ToMatrix();
    // While a mask's shape is being painted, meshes become masks and take no tint.
    if (pushedMasks) {
        painter.PushMask(mesh, toWorld, brush);
        ++*pushedMasks;
    } else {
        brush.tint *= tint;
        painter.Draw(mesh, toWorld, brush);
    }
}

float CanvasPainter::PixelsPerUnit() const {
    const Affine toScreen = ToScreen();
    return std::max({Length(toScreen.xAxis), Length(toScreen.yAxis), kTinyLength});
}

bool CanvasPainter::IsPixelAligned() const {
    if (camera) return false;
    const Affine own = ToScreen();
    // At a canvas scale of 2, a node scaled by 1.5 has axes of length 3; they differ by 2 in
    // total, far over the tolerance of 0.002.
    const float scale = root->LocalScale().x;
    return Distance(own.xAxis, Vec2(scale, 0)) + Distance(own.yAxis, Vec2(0, scale)) < scale * kScaleTolerance;
}

Affine CanvasPainter::ToScreen(const Node& node) const {
    if (!camera) return Affine::Flatten(node.WorldMatrix());
    // A perspective view is not affine, so this takes the node's origin and one unit along each
    // axis as the local approximation.
    const auto project = [&](Vec2 point) { return Vec2(camera->WorldToScreen(node.PointToWorld(ToVec3(point)))); };
    const Vec2 origin = project({0, 0});
    return {project({1, 0}) - origin, project({0, 1}) - origin, origin};
}

void CanvasPainter::NarrowClip(const ClipMask& mask) {
    const AnchoredRect& window = mask.Window();
    const Affine toScreen = ToScreen(window.GetNode());
    const Vec2 scale(Length(toScreen.xAxis), Length(toScreen.yAxis));
    const ClipRect own{toScreen.MapRect(window.LocalRect()), {mask.fade.Lower() * scale, mask.fade.Upper() * scale}};
    clip = clip ? Intersect(*clip, own) : own;
    painter.SetClip(clip);
}

void CanvasPainter::PaintOwn(Node& node) {
    current = node;
    ForEachWidget(node, [&](Widget& widget) { widget.Paint(*this); });
}

void CanvasPainter::PaintChildren(Node& node) {
    for (const Ref<Node>& child : node.Children()) PaintTree(*child);
}

void CanvasPainter::PaintThroughShape(Node& node) {
    pushedMasks = 0;
    PaintOwn(node);
    // Emptying the count before the children are painted makes their meshes draw normally again. A
    // shape that pushed no mask hides the children altogether.
    const int masks = *std::exchange(pushedMasks, std::nullopt);
    if (masks > 0) PaintChildren(node);
    for (int i = 0; i < masks; ++i) painter.PopMask();
}

}  // namespace engine
