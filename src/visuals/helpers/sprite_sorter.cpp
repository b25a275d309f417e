#include "visuals/helpers/sprite_sorter.h"

#include "engine/content/type.h"
#include "engine/render/drawer.h"

namespace Ruvek {

RUVEK_REGISTER(SpriteSorter);

void SpriteSorter::Describe(engine::Type<SpriteSorter>& type) {
    type.Field("layerIndexStart", &SpriteSorter::layerIndexStart)
        .Field("sort", &SpriteSorter::sort)
        .Operation("Sort", engine::Overload<>(&SpriteSorter::Sort));
}

void SpriteSorter::OnFrame() {
    if (sort) Sort();
}

void SpriteSorter::Sort() {
    *LayerIndex = layerIndexStart;
    Sort(GetNode());
}

void SpriteSorter::Sort(const engine::Node& trans) {
    for (const auto& child : trans.Children()) {
        // A drawer ends the descent: what lies below it stays in the order the scene gave it.
        if (const auto drawer = child->Get<engine::Drawer>()) {
            if (!child->Get<SpriteSorter>()) drawer->sortingOrder = (*LayerIndex)++;
        } else {
            Sort(*child);
        }
    }
}

}  // namespace Ruvek
