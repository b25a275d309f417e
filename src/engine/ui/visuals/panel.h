#pragma once

#include "engine/ui/visuals/visual.h"

namespace engine {

/// A smooth rounded rectangle, pill or circle that needs no picture.
class Panel : public Visual {
public:
    static void Describe(Type<Panel>& type);

    void Paint(CanvasPainter& painter) override;

    float radius = 0;
    /// Above 0, only a band this wide inside the edge is drawn.
    float outline = 0;
    /// Blurs the edge over this width, as for a shadow.
    float softness = 0;
    /// Makes a gradient from `color` at the top. Its alpha is multiplied by that of `color`.
    std::optional<Color> bottomColor;
};

}  // namespace engine
