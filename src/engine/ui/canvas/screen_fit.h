#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Scales the overlay canvas on its node, so that a screen drawn up for one size suits any window.
class ScreenFit final : public Component {
public:
    enum class Match {
        Inside,  ///< All of the reference size shows; the canvas is wider or taller than it.
        Cover,   ///< The reference size covers the screen; the canvas is narrower or lower than it.
        Width,
        Height,
    };

    static void Describe(Type<ScreenFit>& type);

    /// Pixels to one unit of the canvas.
    float ScaleFor(Vec2 screenSize) const;

    Vec2 referenceSize{1280, 720};
    Match match = Match::Inside;
};

}  // namespace engine
