/*
 * Gathers the hits of all live casters in a shared buffer and returns a copy of the one that ranks
 * first.
 */
#include "engine/ui/events/ray_caster.h"

#include <tuple>

#include "engine/render/camera.h"

namespace engine {
namespace {

Static<List<Ref<RayCaster>>> liveCasters;
Static<List<PointerHit>> hitBuffer;

/// The least goes on top.
auto RankOf(const PointerHit& hit) {
    const Ref<Camera> camera = hit.caster ? hit.caster->EventCamera() : Ref<Camera>();
    const float cameraDepth = camera ? camera->depth : kInfinity;
    return std::tuple(-cameraDepth, -hit.sortingLayer, -hit.sortingOrder, -std::int64_t{hit.depth}, hit.distance,
                      hit.index);
}

}  // namespace

PointerHit RayCaster::Pick(Pointer& pointer) {
    List<PointerHit>& hits = *hitBuffer;
    hits.clear();
    for (const Ref<RayCaster>& caster : *liveCasters) {
        Guarded(caster.Get(), [&] { caster->Raycast(pointer, hits); });
    }
    return hits.empty() ? PointerHit() : *std::ranges::min_element(hits, {}, RankOf);
}

// Uses a throwaway pointer, so casters write to no tracked record.
PointerHit RayCaster::Pick(Vec2 position) {
    Pointer probe(Pointer::kNoId);
    probe.position = position;
    return Pick(probe);
}

void RayCaster::OnEnable() {
    liveCasters->push_back(this);
}

void RayCaster::OnDisable() {
    liveCasters->Remove(this);
}

}  // namespace engine
