#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Numbers the sorting orders of the drawers below it in the order of the tree, in each frame. It descends only through
/// nodes without a drawer; a drawer that has a sorter of its own is left out.
class SpriteSorter : public engine::Component {
public:
    static void Describe(engine::Type<SpriteSorter>& type);

    /// The next number, shared by all sorters.
    inline static engine::Static<int> LayerIndex;

    void Sort();
    /// Goes on counting below `trans`.
    static void Sort(const engine::Node& trans);

    void OnFrame() override;

    int layerIndexStart = 0;
    bool sort = true;
};

}  // namespace Ruvek
