/*
 * Finds what a pointer hits by walking the canvas against the order of painting: later children
 * first, then earlier ones, then the node's own widgets. Before a node is searched, its state,
 * fade group and masks decide whether the pointer gets in, and a refusal rules out everything
 * below it too. A canvas yields at most one hit, which carries its sorting values for comparison
 * with other canvases.
 */
#include "engine/ui/canvas/canvas_ray_caster.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/canvas/masks.h"

namespace engine {
namespace {

/// What a node's own components say about letting a pointer in: the first of each kind. A pick visits every node of
/// its canvas in every frame, so they are found in one pass over the components rather than one search each.
struct Gate {
    const Canvas* canvas = nullptr;
    const FadeGroup* group = nullptr;
    const ClipMask* clip = nullptr;
    const ShapeMask* shape = nullptr;
};

/// These kinds are final, so the component's own type answers.
template <class T>
void KeepFirst(const T*& first, const Object& component) {
    // Comparing the exact type is what makes the cast below valid.
    if (!first && &component.GetType() == &TypeOf<T>()) first = static_cast<const T*>(&component);
}

Gate GateOf(const Node& node) {
    Gate gate;
    for (const Ref<Component>& each : node.Components()) {
        const Object* component = each.Target();
        if (!component) continue;
        KeepFirst(gate.canvas, *component);
        KeepFirst(gate.group, *component);
        KeepFirst(gate.clip, *component);
        KeepFirst(gate.shape, *component);
    }
    return gate;
}

// Applied after the first of a kind has been picked, so a first one that is not live is not
// replaced by a second. `GetLive` answers in the same way, which keeps picking in step with
// painting.
template <class T>
const T* IfLive(const T* component) {
    return component && component->IsLive() ? component : nullptr;
}

bool LetsPointerIn(const Node& node, Vec2 point, const Ref<Camera>& camera) {
    // As `Canvas::Skips`.
    if (!node.IsActive()) return false;
    const Gate gate = GateOf(node);
    if (gate.canvas && !gate.canvas->IsEnabled()) return false;
    if (const FadeGroup* group = IfLive(gate.group); group && !group->blocksPointers) return false;
    if (const ClipMask* clip = IfLive(gate.clip); clip && !clip->Window().ContainsScreenPoint(point, camera))
        return false;
    // For pointers a shape mask counts as its whole rectangle, whatever its visual looks like.
    const ShapeMask* shape = IfLive(gate.shape);
    return !shape || shape->Area().ContainsScreenPoint(point, camera);
}

Node* FindTopmost(Node& node, Vec2 point, const Ref<Camera>& camera) {
    if (!LetsPointerIn(node, point, camera)) return nullptr;
    // The node's own rectangle is not tested before its children, so a child that sticks out of
    // its parent can still be hit.
    for (int i = node.Children().Count() - 1; i >= 0; --i) {
        if (Node* found = FindTopmost(*node.Children()[i], point, camera)) return found;
    }
    Node* found = nullptr;
    ForEachWidget(node, [&](Widget& widget) {
        if (widget.Area().ContainsScreenPoint(point, camera) && widget.CatchesPointer(point, camera)) found = &node;
    });
    return found;
}

}  // namespace

RUVEK_REGISTER(CanvasRayCaster);

void CanvasRayCaster::Describe(Type<CanvasRayCaster>&) {}

void CanvasRayCaster::Raycast(Pointer& pointer, List<PointerHit>& hits) {
    const Ref<Canvas> canvas = Get<Canvas>();
    if (!canvas) return;
    const Ref<Camera> camera = canvas->ViewCamera();
    // An empty camera means an overlay further down, so a canvas in the world without a main
    // camera has to stop here.
    if (canvas->inWorld && !camera) return;
    if (Node* node = FindTopmost(GetNode(), pointer.position, camera)) {
        hits.push_back({.node = *node,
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
