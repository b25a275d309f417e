/*
 * Adds the spring's rise to its height in each physics step, with the bobbing on, so it follows
 * the water node when that moves.
 */
#include "platforms/yielding/floating_platform.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(FloatingPlatform);

void FloatingPlatform::Describe(engine::Type<FloatingPlatform>& type) {
    type.Base<SprungPlatform>().Field("waterLevel", &FloatingPlatform::waterLevel);
}

void FloatingPlatform::OnPhysicsStep() {
    SetPosition(position() + engine::Vec2(0, StepSpring(*waterLevel, true)));
    CorePlatform::OnPhysicsStep();
}

}  // namespace Ruvek
