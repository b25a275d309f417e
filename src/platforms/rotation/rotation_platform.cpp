#include "platforms/rotation/rotation_platform.h"

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "platforms/core_platform.h"

namespace Ruvek {

using engine::kFullTurn;

RUVEK_REGISTER(RotationPlatform);

void RotationPlatform::Describe(engine::Type<RotationPlatform>& type) {
    type.Base<RotatingAbstract>()
        .Field("targetPlatform", &RotationPlatform::targetPlatform)
        .Operation("SetInverseAngle", &RotationPlatform::SetInverseAngle);
}

void RotationPlatform::TurnTarget() {
    // From 360 back to 0 is no motion, but the body would spin all the way there and throw its riders off.
    if (const auto& body = targetPlatform->masterRigidBody; body && RepeatsWholeTurns()) {
        const float turns = engine::Round((body->Rotation() - _rotation) / kFullTurn);
        if (turns != 0) body->SetRotation(body->Rotation() - turns * kFullTurn);
    }
    targetPlatform->SetRotation(_rotation);
}

bool RotationPlatform::RepeatsWholeTurns() const {
    const float turns = (maxAngle - minAngle) / kFullTurn;
    return wrapMode == WrapModes::repeat && engine::NearlyEqual(turns, engine::Round(turns));
}

}  // namespace Ruvek
