#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// What driven rotators, wheels and dials have in common: an angle in degrees, and a limit on either side if wanted.
class LimitedRotator : public engine::Component {
public:
    static void Describe(engine::Type<LimitedRotator>& type);

    void SetMinAngle(float angle) { minAngle = angle; }
    void SetMaxAngle(float angle) { maxAngle = angle; }

    /// Starts as the scene says; it is not read back from what it turns.
    float _rotation = 0;
    bool limitMinAngle = false;
    float minAngle = 0;
    bool limitMaxAngle = false;
    float maxAngle = 0;

protected:
    LimitedRotator() = default;

    bool IsBelowLimit(float angle) const { return limitMinAngle && angle < minAngle; }
    bool IsAboveLimit(float angle) const { return limitMaxAngle && angle > maxAngle; }
    float ClampToLimits(float angle) const;

    // Progress is 0 at `minAngle` and 1 at `maxAngle`, whether or not they limit, and goes on beyond them.
    float AngleAt(float progress) const { return engine::Mix(minAngle, maxAngle, progress); }
    /// 0 when the two are the same.
    float ProgressAt(float angle) const;
};

}  // namespace Ruvek
