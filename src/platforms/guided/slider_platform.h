#pragma once

#include "platforms/core_platform.h"

namespace Ruvek {

/// A conveyor belt. Unless it is `simulate`d, riders get its slide and its turn but not its own travel.
class SliderPlatform : public CorePlatform {
public:
    static void Describe(engine::Type<SliderPlatform>& type);

    engine::Vec2 MoveCharacter(RVKCharacterController& character, float& angularSpeed) override;

    /// Along the world's x, in units a second.
    float sliderSpeed = 0;
};

}  // namespace Ruvek
