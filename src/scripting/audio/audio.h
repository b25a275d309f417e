#pragma once

#include "engine/scene/component.h"

namespace engine {
class SoundEmitter;
}  // namespace engine

namespace Ruvek {

/// Plays and stops the emitter on its node.
class Audio : public engine::Component {
public:
    static constexpr float ZPOSITION = -5;

    static void Describe(engine::Type<Audio>& type);

    /// Starts a source that has a volume and pauses one that has none. Fades call it after each change.
    static void CheckMuted(engine::SoundEmitter& source);
    /// Moves a node to `ZPOSITION`, where all sound cues lie.
    static void PlaceInDepth(engine::Node& node);

    void Play();
    /// `time` is in seconds of game time.
    void PlayDelayed(float time);
    void Stop();

    void OnWake() override;
};

}  // namespace Ruvek
