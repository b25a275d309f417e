#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Clip;
}  // namespace engine

namespace Ruvek {

/// Plays or cross-fades an animator's states, each named by its clip. An empty clip stands for `animationClip`.
class PlayAnimation : public engine::Component {
public:
    static void Describe(engine::Type<PlayAnimation>& type);

    void Play() { Play({}, 0); }
    void Play(engine::Ref<engine::Clip> clip) { Play(clip, 0); }
    void Play(engine::Ref<engine::Clip> clip, float normalizedOffset);
    void Crossfade() { Crossfade({}, 0); }
    void Crossfade(engine::Ref<engine::Clip> clip) { Crossfade(clip, 0); }
    void Crossfade(engine::Ref<engine::Clip> clip, float normalizedOffset);
    void PlayRandom() { Play(PickRandomClip()); }
    void CrossfadeRandom() { Crossfade(PickRandomClip()); }

    // Their wait begins with the next frame hook; of several asked for before that, the last counts.
    void PlayDelayed(engine::Ref<engine::Clip> clip) { PlayDelayed(clip, 0); }
    void PlayDelayed(engine::Ref<engine::Clip> clip, float normalizedOffset);
    void PlayDelayedRandom() { PlayDelayed(PickRandomClip()); }
    void CrossfadeDelayed(engine::Ref<engine::Clip> clip);
    void CrossfadeDelayedRandom() { CrossfadeDelayed(PickRandomClip()); }

    /// The first and the last clip come half as often as the others.
    engine::Ref<engine::Clip> PickRandomClip() const;
    /// The time is a share of the current state's length.
    void Seek(float time);
    void SeekAndStop(float time);
    /// The automatic start.
    void PlayInit();

    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    engine::Ref<engine::Animator> target;
    engine::Ref<engine::Clip> animationClip;
    engine::List<engine::Ref<engine::Clip>> animationClips;
    float speed = 1;
    /// Rewinds and freezes the current state on waking.
    bool resetOnAwake = false;
    bool playOnAwake = true;
    bool playOnEnable = false;
    /// Seconds into the clip at which the automatic start begins.
    float awakeOffset = 0;
    bool awakeRandomOffset = false;
    bool playRandom = false;
    float playDelay = 0;
    float crossfadeDuration = 0.25f;
    float crossfadeDelay = 0.25f;

private:
    const std::string& StateOf(const engine::Ref<engine::Clip>& clip) const;
    engine::Routine PlayLater(engine::Ref<engine::Clip> clip, float normalizedOffset);
    engine::Routine CrossfadeLater(engine::Ref<engine::Clip> clip);

    engine::Routine m_StartCorutine;
};

}  // namespace Ruvek
