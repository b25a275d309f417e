#pragma once

#include "engine/scene/component.h"

namespace engine {
class SoundEmitter;
}  // namespace engine

namespace Ruvek {

/// A looping sound whose volume and pitch follow some speed of its node.
class AudioSourceMotion : public engine::Component {
public:
    static void Describe(engine::Type<AudioSourceMotion>& type);

    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    /// How quickly the volume follows.
    float fadeout;
    /// The speeds of silence and of full volume.
    float minSpeed;
    float maxSpeed;
    /// At 1 the pitch equals the volume; at 0 it stays.
    float pitchAmount = 1;
    /// The node's own unless set.
    engine::Ref<engine::SoundEmitter> audioSource;

protected:
    AudioSourceMotion(float fadeout, float minSpeed, float maxSpeed)
        : fadeout(fadeout), minSpeed(minSpeed), maxSpeed(maxSpeed) {}

    /// How far the node has gone since the last call.
    virtual float TakeTravel() = 0;

private:
    /// Skips the measuring while the node stands still.
    float Travel();

    unsigned placementMeasured = 0;
};

}  // namespace Ruvek
