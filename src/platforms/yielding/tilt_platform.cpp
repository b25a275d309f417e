/*
 * Turns itself by its riders' weight, setting the new rotation before the base class runs its
 * step.
 */
#include "platforms/yielding/tilt_platform.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(TiltPlatform);

void TiltPlatform::Describe(engine::Type<TiltPlatform>& type) {
    type.Base<TiltRule>().Base<CorePlatform>();
}

void TiltPlatform::OnPhysicsStep() {
    Tilt(*this);
    CorePlatform::OnPhysicsStep();
}

}  // namespace Ruvek
