#pragma once

#include "engine/scene/component.h"

namespace engine {
class SoundClip;
}  // namespace engine

namespace Ruvek {

/// Plays one of several clips, chosen by index, on the emitter of its node.
class AudioPlayDirectDifferent : public engine::Component {
public:
    static void Describe(engine::Type<AudioPlayDirectDifferent>& type);

    void Play(int index);
    void Stop();

    void OnWake() override;

    engine::List<engine::Ref<engine::SoundClip>> m_AudioClips;
};

}  // namespace Ruvek
