#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/render/frustum.h"

namespace engine {

class Camera;
class Drawer;
class Painter;

/// What one camera sees, in the order to paint it. It keeps its memory from frame to frame.
class View {
public:
    /// Culls the live drawers, runs the before-draw hooks of those that remain, and sorts them.
    void Gather(Camera& camera);
    void Paint(Painter& painter) const;

private:
    struct Entry {
        int sortingLayer;
        int sortingOrder;
        float nearness;
        unsigned creationRank;
        Drawer* drawer;  // Destroyed or not, it lasts as long as the frame.

        auto operator<=>(const Entry&) const = default;
    };

    /// A drawer with nothing to draw is not hidden.
    bool IsHidden(Drawer& drawer) const;
    void Sort(Vec3 forward);

    Frustum frustum;
    std::vector<Entry> entries;
};

}  // namespace engine
