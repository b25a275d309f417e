#include "engine/ui/canvas/canvas_ray_caster.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/canvas/masks.h"

namespace engine {
namespace {

bool LetsPointerIn(const Node& node, Vec2 point, const Ref<Camera>& camera) {
    if (Canvas::Skips(node)) return false;
    if (const auto group = GetLive<FadeGroup>(node); group && !group->blocksPointers) return false;
    if (const auto clip = GetLive<ClipMask>(node); clip && !clip->Window().ContainsScreenPoint(point, camera))
        return false;
    const auto shape = GetLive<ShapeMask>(node);
    return !shape || shape->Area().ContainsScreenPoint(point, camera);
}

Ref<Node> FindTopmost(Node& node, Vec2 point, const Ref<Camera>& camera) {
    if (!LetsPointerIn(node, point, camera)) return {};
    for (int i = node.Children().Count() - 1; i >= 0; --i) {
        if (const Ref<Node> found = FindTopmost(*node.Children()[i], point, camera)) return found;
    }
    Ref<Node> found;
    ForEachWidget(node, [&](Widget& widget) {
        if (widget.Area().ContainsScreenPoint(point, camera) && widget.CatchesPointer(point, camera)) found = node;
    });
    return found;
}

}  // namespace

RUVEK_REGISTER(CanvasRayCaster);

void CanvasRayCaster::Describe(Type<CanvasRayCaster>&) {}

void CanvasRayCaster::Raycast(Pointer& pointer, List<PointerHit>& hits) {
    const Ref<Canvas> canvas = Get<Canvas>();
    const Ref<Camera> camera = EventCamera();
    if (!canvas || (canvas->inWorld && !camera)) return;
    if (const Ref<Node> node = FindTopmost(GetNode(), pointer.position, camera)) {
        hits.push_back({.node = node,
                        .caster = this,
                        .sortingLayer = canvas->sortingLayer,
                        .sortingOrder = canvas->sortingOrder,
                        .depth = static_cast<int>(canvas->CreationRank())});
    }
}

Ref<Camera> CanvasRayCaster::EventCamera() const {
    const Ref<Canvas> canvas = Get<Canvas>();
    return canvas ? canvas->ViewCamera() : Ref<Camera>();
}

}  // namespace engine
