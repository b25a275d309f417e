/*
 * Collects the drawers that a camera can see and paints them from back to front. Gather must run
 * before Paint, which walks the entries it left. Between the two, drawers may go out of use, so
 * liveness is checked again at each use.
 */
#include "engine/render/view.h"

#include "engine/render/camera.h"
#include "engine/render/drawer.h"
#include "engine/render/hooks.h"

namespace engine {

void View::Gather(Camera& camera) {
    frustum = Frustum(camera.WorldToClip());
    entries.clear();
    for (const Ref<Drawer>& drawer : Drawer::All()) {
        if (!camera.layers.Contains(drawer->GetNode().Layer())) continue;
        // The entry is added only after the bounds were read, so a drawer whose bounds throw is
        // left out.
        Guarded(drawer.Get(), [&] {
            if (!IsHidden(*drawer)) entries.push_back({.drawer = drawer.Get()});
        });
    }
    // The hooks run once the list is complete, so a drawer created by one waits for the next
    // Gather. They come before the sort, so that any moves they make count in the order.
    for (const Entry& entry : entries) {
        const Node& node = entry.drawer->GetNode();
        if (entry.drawer->IsLive()) CallHooks<DrawHook>(node, [&](DrawHook& hook) { hook.OnBeforeDraw(camera); });
    }
    Sort(camera.GetNode().Forward());
}

void View::Paint(Painter& painter) const {
    for (const Entry& entry : entries) {
        Drawer& drawer = *entry.drawer;
        if (!drawer.IsLive() || drawer.color.a <= 0) continue;
        Guarded(&drawer, [&] {
            if (drawer.LocalBounds()) drawer.Paint(painter);
        });
    }
}

bool View::IsHidden(Drawer& drawer) const {
    const std::optional<Box> local = drawer.LocalBounds();
    return local && !frustum.Touches(local->Mapped(drawer.ToWorld()));
}

void View::Sort(Vec3 forward) {
    for (Entry& entry : entries) {
        const Drawer& drawer = *entry.drawer;
        const float distance = Dot(drawer.GetNode().Position(), forward);
        // A NaN has no place in an order, and would derail the sort.
        const float nearness = std::isnan(distance) ? 0 : -distance;
        // Entries compare member by member in the order they are declared: layer, order, nearness,
        // then age. Distances of 10 and 2 become -10 and -2, so the farther drawer is painted
        // first.
        entry = {drawer.sortingLayer, drawer.sortingOrder, nearness, drawer.CreationRank(), entry.drawer};
    }
    std::sort(entries.begin(), entries.end());
}

}  // namespace engine
