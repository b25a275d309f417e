#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Plays the emitter of its node once in its life: when it is first given a value beyond a threshold.
class AudioPlayOnValue : public engine::Component {
public:
    enum class Behaviour { PLAY_MORE_THAN_VALUE, PLAY_LESS_THAN_VALUE };

    static void Describe(engine::Type<AudioPlayOnValue>& type);

    void Play(float value);
    void Stop();

    void OnWake() override;

    float m_Value = 0;
    Behaviour m_Behaviour = Behaviour::PLAY_LESS_THAN_VALUE;

private:
    bool m_WasPlayed = false;
};

}  // namespace Ruvek
