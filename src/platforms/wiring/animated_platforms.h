#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleEmitter;
}

namespace Ruvek {

class AudioPlayRandom;
class MovingPlatform;

struct AnimatedPlatform {
    static void Describe(engine::Type<AnimatedPlatform>& type);

    engine::Ref<MovingPlatform> movingPlatform;
    /// Seconds that it is ahead of the group.
    float timeOffset = 0;
    engine::Ref<AudioPlayRandom> audioPlayRandom;
    engine::Ref<engine::ParticleEmitter> stompParticles;
    engine::Event<> onPlatformHitGround;

    bool audioPlayed = false;
    float lastAudioTime = 0;
};

/// Stampers: runs platforms along their splines to one looping curve, each with a thud once in a cycle.
class AnimatedPlatforms : public engine::Component {
public:
    static void Describe(engine::Type<AnimatedPlatforms>& type);

    void ActivateMovement() { activated = true; }

    engine::List<AnimatedPlatform> animatedPlatforms;
    /// The progress on the spline over a cycle from 0 to 1.
    engine::Curve animationCurve;
    float animationDuration = 2;
    bool startOnAwake = true;
    /// The fraction of the cycle at which the thud comes.
    float playSoundOnTime = 0.25f;

private:
    void OnWake() override;
    void OnPhysicsStep() override;

    void Animate(AnimatedPlatform& entry) const;

    bool activated = false;
    float elapsedTime = 0;
};

}  // namespace Ruvek
