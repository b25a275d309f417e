#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// A cartoon eye that follows the dog, blinks and wiggles its brow.
class EyeController : public engine::Component {
public:
    static void Describe(engine::Type<EyeController>& type);

    /// Brings the next blink forward to now.
    void Blink();

    void OnStart() override;
    void OnLateFrame() override;

    engine::Ref<engine::Node> eyeGraphics;
    engine::Ref<engine::Node> blinkGraphics;
    engine::Ref<engine::Node> pupilGraphics;
    engine::Ref<engine::Node> eyebrowGraphics;
    /// From this distance on, the pupil is as far out as it goes.
    float areaRadius = 3;
    float pupilMoveRadius = 0.25f;
    float blinkInterval = 3;
    float blinkDuration = 0.1f;
    float eyeBrowWiggleInterval = 2;
    float eyeBrowWiggleScale = 0.025f;
    float eyeBrowWiggleDuration = 0.25f;
    bool eyeOpen = true;
    /// Keeps several eyes out of step.
    float randomOffset = 0;

private:
    /// A pause, then a short act, over and over.
    struct Habit {
        float paused = 0;
        float acted = 0;
    };

    /// Says whether the act is on.
    bool Advance(Habit& habit, float interval, float duration) const;
    void ShowOpen(bool open) const;

    engine::Ref<engine::Node> characterTransform;
    Habit blink;
    Habit wiggle;
};

}  // namespace Ruvek
