/*
 * Joins the tilt rule to the platform base; the rule reads and turns this same object.
 */
#pragma once

#include "platforms/core_platform.h"
#include "platforms/yielding/tilt_rule.h"

namespace Ruvek {

/// A see-saw.
class TiltPlatform : public CorePlatform, public TiltRule {
public:
    static void Describe(engine::Type<TiltPlatform>& type);

private:
    void OnPhysicsStep() override;
};

}  // namespace Ruvek
