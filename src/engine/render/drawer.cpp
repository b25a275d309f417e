/*
 * Keeps the list of enabled drawers, in which each remembers its own slot, and numbers drawers as
 * they are constructed.
 */
#include "engine/render/drawer.h"

#include "engine/content/type.h"
#include "engine/render/material.h"

namespace engine {
namespace {

Static<List<Ref<Drawer>>> liveDrawers;
Static<unsigned> drawersMade;

}  // namespace

RUVEK_REGISTER(Drawer);

void Drawer::Describe(Type<Drawer>& type) {
    type.Field("sortingLayer", &Drawer::sortingLayer)
        .Field("sortingOrder", &Drawer::sortingOrder)
        .Field("color", &Drawer::color)
        .Field("material", &Drawer::material)
        .Order(Hook::Wake, kEngineOrder);
}

const List<Ref<Drawer>>& Drawer::All() {
    return *liveDrawers;
}

Drawer::Drawer() : creationRank(++*drawersMade) {}

void Drawer::OnEnable() {
    liveIndex = liveDrawers->Count();
    liveDrawers->push_back(this);
}

void Drawer::OnDisable() {
    List<Ref<Drawer>>& all = *liveDrawers;
    // The last drawer takes over this one's slot, so removal moves nothing else. With three live
    // and slot 0 leaving, the drawer from slot 2 gets index 0. The index must be written before
    // the slot is overwritten and the end popped.
    all.back()->liveIndex = liveIndex;
    all[liveIndex] = all.back();
    all.pop_back();
}

void Drawer::PaintGeometry(Painter& painter, const Geometry& geometry, Texture* texture) const {
    painter.Draw(geometry, ToWorld(), {material.Get(), texture, color});
}

}  // namespace engine
