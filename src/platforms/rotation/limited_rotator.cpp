/*
 * Bounds an angle by limits that can be switched on separately, and converts it to progress
 * between them.
 */
#include "platforms/rotation/limited_rotator.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(LimitedRotator);

void LimitedRotator::Describe(engine::Type<LimitedRotator>& type) {
    type.Field("_rotation", &LimitedRotator::_rotation)
        .Field("limitMinAngle", &LimitedRotator::limitMinAngle)
        .Field("minAngle", &LimitedRotator::minAngle)
        .Field("limitMaxAngle", &LimitedRotator::limitMaxAngle)
        .Field("maxAngle", &LimitedRotator::maxAngle)
        .Operation("SetMinAngle", &LimitedRotator::SetMinAngle)
        .Operation("SetMaxAngle", &LimitedRotator::SetMaxAngle);
}

float LimitedRotator::ClampToLimits(float angle) const {
    if (IsBelowLimit(angle)) angle = minAngle;
    // This tests the angle already raised to `minAngle`, so `maxAngle` wins if the two limits are
    // crossed.
    return IsAboveLimit(angle) ? maxAngle : angle;
}

float LimitedRotator::ProgressAt(float angle) const {
    // From -90 to 90, an angle of 45 gives 135 / 180 = 0.75.
    return maxAngle == minAngle ? 0 : (angle - minAngle) / (maxAngle - minAngle);
}

}  // namespace Ruvek
