/*
 * Checks every ring on each frame until all are within tolerance together, then locks them, turns
 * them to their exact angles, reports completion and stops itself.
 */
#include "scripting/setpieces/mars/match_circles.h"

#include <cmath>

#include "engine/content/type.h"
#include "engine/math/scalar.h"
#include "platforms/rotation/rotate_with_finger.h"

namespace Ruvek {

RUVEK_REGISTER(MatchCircles);

void MathCirclesItem::Describe(engine::Type<MathCirclesItem>& type) {
    type.Field("circle", &MathCirclesItem::circle)
        .Field("destinationAngle", &MathCirclesItem::destinationAngle)
        .Field("deviationAngle", &MathCirclesItem::deviationAngle)
        .Field("_isMatching", &MathCirclesItem::_isMatching)
        .Field("onMatch", &MathCirclesItem::onMatch)
        .Field("onMismatch", &MathCirclesItem::onMismatch);
}

void MatchCircles::Describe(engine::Type<MatchCircles>& type) {
    type.Field("circles", &MatchCircles::circles).Field("onComplete", &MatchCircles::onComplete);
}

bool MathCirclesItem::isMatchingAngle() {
    // Folds the difference into 0 to 180, so whole turns do not count. A ring at 725 with target
    // 10 differs by 715, which folds to 5 and matches within the default 10.
    const float distance = engine::PingPong(std::abs(circle->_rotation - destinationAngle), 180);
    const bool matching = distance <= deviationAngle;
    if (matching != _isMatching) {
        _isMatching = matching;
        matching ? onMatch() : onMismatch();
    }
    return matching;
}

void MatchCircles::OnFrame() {
    bool all = true;
    // The call stands before && so that every ring is checked and raises its events, even after
    // one has failed.
    for (MathCirclesItem& item : circles) all = item.isMatchingAngle() && all;
    if (!all) return;
    for (const MathCirclesItem& item : circles) {
        item.circle->moveable = false;
        // The turn of the target that lies nearest, so that a ring wound past a whole turn either way settles where
        // it stands.
        const float turns = engine::Round((item.circle->_rotation - item.destinationAngle) / 360);
        // For that ring at 725, turns is 2 and it goes to 730, not back to 10.
        item.circle->RotateTo(turns * 360 + item.destinationAngle);
    }
    onComplete();
    SetEnabled(false);
}

}  // namespace Ruvek
