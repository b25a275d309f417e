/*
 * Drives a frame of the interface: layout runs over the outermost canvases, and painting hands
 * their node trees to `CanvasPainter`. Enabled canvases sit in one shared list, which both the
 * layout pass and the overlay pass go through. An overlay is painted from `DrawOverlays`, while a
 * canvas in the world goes through `Paint` like other drawers. A canvas inside another one is
 * reached by the outer one's walk, so the frame passes leave it out.
 */
#include "engine/ui/canvas/canvas.h"

#include <tuple>

#include "engine/content/type.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/ui/canvas/canvas_painter.h"
#include "engine/ui/canvas/canvas_ray_caster.h"
#include "engine/ui/canvas/screen_fit.h"
#include "engine/ui/canvas/widget.h"

namespace engine {
namespace {

Static<List<Ref<Canvas>>> liveCanvases;

// Parents go before children, so a child can rely on what its parent set on this axis. Asking for
// `Area` first gives a rectangle to a node that still lacks one.
void ArrangeTree(Node& node, int axis) {
    if (Canvas::Skips(node)) return;
    ForEachWidget(node, [&](Widget& widget) {
        widget.Area();
        widget.Arrange(axis);
    });
    for (int i = 0; i < node.Children().Count(); ++i) ArrangeTree(*node.Children()[i], axis);
}

// Compared from left to right, with the creation rank settling ties. What sorts later is painted
// later and so lies on top.
auto PaintOrder(const Ref<Canvas>& canvas) {
    return std::tuple(canvas->sortingLayer, canvas->sortingOrder, canvas->CreationRank());
}

}  // namespace

RUVEK_REGISTER(Canvas);

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Drawer>().Field("inWorld", &Canvas::inWorld).Order(kEngineOrder);
}

void Canvas::LayOutAll() {
    for (int i = 0; i < liveCanvases->Count(); ++i) {
        Canvas& canvas = *(*liveCanvases)[i];
        if (canvas.IsOutermost()) canvas.LayOut();
    }
}

void Canvas::DrawOverlays() {
    Drawing::DrawOverlay([](Painter& painter) {
        std::ranges::sort(*liveCanvases, {}, PaintOrder);
        for (const Ref<Canvas>& canvas : *liveCanvases) {
            if (canvas->IsOverlay()) CanvasPainter(painter, {}, canvas->color).PaintTree(canvas->GetNode());
        }
    });
}

// Asks the parent first, so the canvas nearest the root wins, enabled or not.
Ref<Canvas> Canvas::Around(const Node& node) {
    const Ref<Canvas> outer = node.Parent() ? Around(*node.Parent()) : Ref<Canvas>();
    return outer ? outer : node.Get<Canvas>();
}

bool Canvas::Skips(const Node& node) {
    if (!node.IsActive()) return true;
    const Ref<Canvas> canvas = node.Get<Canvas>();
    return canvas && !canvas->IsEnabled();
}

void Canvas::LayOut() {
    if (IsOverlay()) CoverScreen();
    // Widths are finished for the whole tree before any height, since a height may depend on the
    // final width.
    ArrangeTree(GetNode(), kHorizontal);
    ArrangeTree(GetNode(), kVertical);
}

Ref<Camera> Canvas::ViewCamera() const {
    return inWorld ? Camera::Main() : Ref<Camera>();
}

std::optional<Box> Canvas::LocalBounds() {
    if (!inWorld || !IsOutermost()) return std::nullopt;
    Rect bounds;
    GetNode().Walk(Search::Active, [&](Node& node) {
        if (const Ref<AnchoredRect> area = node.Get<AnchoredRect>()) bounds = bounds.Including(area->RectIn(GetNode()));
        return true;
    });
    return Box{ToVec3(bounds.Min()), ToVec3(bounds.Max())};
}

void Canvas::Paint(Painter& painter) {
    if (inWorld && IsOutermost()) CanvasPainter(painter, Drawing::CurrentCamera(), color).PaintTree(GetNode());
}

void Canvas::OnWake() {
    AnchoredRect::Of(GetNode());
    if (!IsOverlay()) return;
    CoverScreen();
    GetNode().GetOrAdd<CanvasRayCaster>();
}

void Canvas::OnEnable() {
    Drawer::OnEnable();
    liveCanvases->push_back(this);
}

void Canvas::OnDisable() {
    liveCanvases->Remove(this);
    Drawer::OnDisable();
}

void Canvas::CoverScreen() {
    const Ref<ScreenFit> fit = Get<ScreenFit>();
    const Vec2 screen = Window::Size();
    // With a 1920 by 1080 window and a fit scale of 1.5, the canvas becomes 1280 by 720 units, and
    // a pivot of one half puts its node at (960, 540).
    const Vec3 scale(fit && fit->IsEnabled() ? fit->ScaleFor(screen) : 1);
    Node& node = GetNode();
    AnchoredRect& area = AnchoredRect::Of(node);
    if (node.LocalScale() != scale) node.SetLocalScale(scale);
    if (node.Position2D() != screen * area.Pivot()) node.SetPosition(screen * area.Pivot());
    // The same size would only settle the rectangle where the line above left it.
    if (area.ExtraSize() != screen / scale.x) area.SetExtraSize(screen / scale.x);
}

}  // namespace engine
