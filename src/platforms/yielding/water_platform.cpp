/*
 * Combines spring, tilt and sinking on one body. The spring draws the raft to the water line, and
 * a rider's weight moves that line between the sink limits rather than moving the raft itself.
 */
#include "platforms/yielding/water_platform.h"

#include "engine/content/type.h"

namespace Ruvek {
namespace {

using engine::Vec2;

constexpr float kDefaultTiltLimit = 25;

}  // namespace

RUVEK_REGISTER(WaterPlatform);

void WaterPlatform::Describe(engine::Type<WaterPlatform>& type) {
    type.Base<TiltRule>()
        .Base<SinkRule>()
        .Base<SprungPlatform>()
        .Field("floatingPlatform", &WaterPlatform::floatingPlatform)
        .Field("tiltPlatform", &WaterPlatform::tiltPlatform)
        .Field("decreasingPlatform", &WaterPlatform::decreasingPlatform)
        .Field("waterLevel", &WaterPlatform::waterLevel);
}

WaterPlatform::WaterPlatform() {
    // TiltRule leaves both angles at 0, so switching the limits on alone would hold the raft
    // level.
    limitMinAngle = true;
    minAngle = -kDefaultTiltLimit;
    maxAngle = kDefaultTiltLimit;
}

void WaterPlatform::OnWake() {
    SprungPlatform::OnWake();
    ShufflePhase();
}

void WaterPlatform::OnPhysicsStep() {
    const float rise = floatingPlatform ? StepSpring(*waterLevel, true) : 0;
    // The spring has already read the line, so a change here reaches the raft in the next step.
    // With floatingPlatform off, the line still moves but the raft's height does not.
    if (decreasingPlatform) {
        const Vec2 line = waterLevel->Position2D();
        waterLevel->SetPosition(Vec2(line.x, NextHeight(line.y, occupied())));
    }
    SetPosition(position() + Vec2(0, rise));
    if (tiltPlatform) Tilt(*this);
    CorePlatform::OnPhysicsStep();
}

}  // namespace Ruvek
