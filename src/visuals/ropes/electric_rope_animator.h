#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class AnimatedRope;

/// Makes the `AnimatedRope` on its node crackle. The rope bulges only to its right; its ends stay put.
class ElectricRopeAnimator : public engine::Component {
public:
    static void Describe(engine::Type<ElectricRopeAnimator>& type);

    void OnWake() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    /// The texture scrolls at a speed that is drawn anew in each frame.
    float minSpeed = -10;
    float maxSpeed = 10;

    // The sideways shake: how fast it changes with time, its range, and how fast it changes along the rope.
    float pulseSpeed = 10;
    float pulseMinSize = 0.25f;
    float pulseMaxSize = 1;
    float pulseRadius = 0.5f;

    // The same for the factor on the width.
    float pulseSizeSpeed = 10;
    float pulseSizeMinSize = 0.25f;
    float pulseSizeMaxSize = 1;
    float pulseSizeRadius = 0.5f;

private:
    void onPreRender();

    engine::Ref<AnimatedRope> animatedRope;
};

}  // namespace Ruvek
