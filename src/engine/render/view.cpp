#include "engine/render/view.h"

#include "engine/render/camera.h"
#include "engine/render/drawer.h"
#include "engine/render/hooks.h"

namespace engine {

void View::Gather(Camera& camera) {
    Aim(camera);
    entries.clear();
    for (const Ref<Drawer>& drawer : Drawer::All()) {
        if (!camera.layers.Contains(drawer->GetNode().Layer())) continue;
        Guarded(drawer.Get(), [&] {
            if (!IsHidden(*drawer)) entries.push_back({.drawer = drawer.Get()});
        });
    }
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

void View::Aim(const Camera& camera) {
    const Mat4 rows = glm::transpose(camera.WorldToClip());
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::IsHidden(Drawer& drawer) const {
    const std::optional<Box> local = drawer.LocalBounds();
    if (!local) return false;
    const Box box = local->Mapped(drawer.ToWorld());
    const Vec3 center = box.Center();
    const Vec3 halfSize = box.HalfSize();
    return std::ranges::any_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return Dot(normal, center) + Dot(glm::abs(normal), halfSize) + plane.w < 0;
    });
}

void View::Sort(Vec3 forward) {
    for (Entry& entry : entries) {
        const Drawer& drawer = *entry.drawer;
        const float distance = Dot(drawer.GetNode().Position(), forward);
        // A NaN has no place in an order, and would derail the sort.
        const float nearness = std::isnan(distance) ? 0 : -distance;
        entry = {drawer.sortingLayer, drawer.sortingOrder, nearness, drawer.CreationRank(), entry.drawer};
    }
    std::sort(entries.begin(), entries.end());
}

}  // namespace engine
