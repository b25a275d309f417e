/*
 * Turns a screen size into the scale of an overlay canvas.
 */
#include "engine/ui/canvas/screen_fit.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(ScreenFit);

void ScreenFit::Describe(Type<ScreenFit>& type) {
    type.Field("referenceSize", &ScreenFit::referenceSize).Field("match", &ScreenFit::match);
}

float ScreenFit::ScaleFor(Vec2 screenSize) const {
    // A 1280 by 1440 screen against 1280 by 720 gives (1, 2): `Inside` picks 1, `Cover` 2. The
    // floor of 1 prevents division by zero.
    const Vec2 ratio = screenSize / glm::max(referenceSize, Vec2(1));
    switch (match) {
        case Match::Inside: return std::min(ratio.x, ratio.y);
        case Match::Cover: return std::max(ratio.x, ratio.y);
        case Match::Width: return ratio.x;
        case Match::Height: return ratio.y;
    }
    return 1;
}

}  // namespace engine
