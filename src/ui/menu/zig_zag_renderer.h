#pragma once

#include "engine/ui/visuals/visual.h"

namespace Ruvek {

/// Draws a straight band from each of its node's children to the next. They are anchored at its top left corner, as a
/// layout leaves them.
class ZigZagRenderer : public engine::Visual {
public:
    static void Describe(engine::Type<ZigZagRenderer>& type);

    void BuildMesh(engine::Geometry& mesh) override;

    float strokeSize = 0;
};

}  // namespace Ruvek
