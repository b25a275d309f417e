/*
 * Starts animator states by clip name, at once or after a delay, by a hard cut or a cross-fade.
 * The immediate calls end in `Play` or `Crossfade` with a clip and an offset. The delayed ones
 * store a routine in `m_StartCorutine`, which `OnFrame` starts and which calls those same two
 * methods after its wait. The automatic start on waking or enabling takes the delayed path through
 * `PlayInit`.
 */
#include "scripting/animation/play_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/content/type.h"
#include "engine/math/random.h"

namespace Ruvek {

RUVEK_REGISTER(PlayAnimation);

void PlayAnimation::Describe(engine::Type<PlayAnimation>& type) {
    type.Field("target", &PlayAnimation::target)
        .Field("animationClip", &PlayAnimation::animationClip)
        .Field("animationClips", &PlayAnimation::animationClips)
        .Field("speed", &PlayAnimation::speed)
        .Field("resetOnAwake", &PlayAnimation::resetOnAwake)
        .Field("playOnAwake", &PlayAnimation::playOnAwake)
        .Field("playOnEnable", &PlayAnimation::playOnEnable)
        .Field("awakeOffset", &PlayAnimation::awakeOffset)
        .Field("awakeRandomOffset", &PlayAnimation::awakeRandomOffset)
        .Field("playRandom", &PlayAnimation::playRandom)
        .Field("playDelay", &PlayAnimation::playDelay)
        .Field("crossfadeDuration", &PlayAnimation::crossfadeDuration)
        .Field("crossfadeDelay", &PlayAnimation::crossfadeDelay)
        .Operation("Play", engine::Overload<>(&PlayAnimation::Play))
        .Operation("Play", engine::Overload<engine::Ref<engine::Clip>>(&PlayAnimation::Play))
        .Operation("Play", engine::Overload<engine::Ref<engine::Clip>, float>(&PlayAnimation::Play))
        .Operation("Crossfade", engine::Overload<>(&PlayAnimation::Crossfade))
        .Operation("Crossfade", engine::Overload<engine::Ref<engine::Clip>>(&PlayAnimation::Crossfade))
        .Operation("Crossfade", engine::Overload<engine::Ref<engine::Clip>, float>(&PlayAnimation::Crossfade))
        .Operation("PlayRandom", &PlayAnimation::PlayRandom)
        .Operation("CrossfadeRandom", &PlayAnimation::CrossfadeRandom)
        .Operation("PlayDelayed", engine::Overload<engine::Ref<engine::Clip>>(&PlayAnimation::PlayDelayed))
        .Operation("PlayDelayed", engine::Overload<engine::Ref<engine::Clip>, float>(&PlayAnimation::PlayDelayed))
        .Operation("PlayDelayedRandom", &PlayAnimation::PlayDelayedRandom)
        .Operation("CrossfadeDelayed", &PlayAnimation::CrossfadeDelayed)
        .Operation("CrossfadeDelayedRandom", &PlayAnimation::CrossfadeDelayedRandom)
        .Operation("Seek", &PlayAnimation::Seek)
        .Operation("SeekAndStop", &PlayAnimation::SeekAndStop)
        .Operation("PlayInit", &PlayAnimation::PlayInit);
}

const std::string& PlayAnimation::StateOf(const engine::Ref<engine::Clip>& clip) const {
    // The animator's states must bear the names of their clips, as the name is all that is passed
    // on.
    return (clip ? clip : animationClip)->Name();
}

void PlayAnimation::Play(engine::Ref<engine::Clip> clip, float normalizedOffset) {
    // Setting the speed on each start also ends the freeze left by `SeekAndStop`.
    target->speed = speed;
    target->PlayFrom(StateOf(clip), normalizedOffset);
}

void PlayAnimation::Crossfade(engine::Ref<engine::Clip> clip, float normalizedOffset) {
    target->speed = speed;
    target->FadeToFrom(StateOf(clip), crossfadeDuration, normalizedOffset);
}

void PlayAnimation::PlayDelayed(engine::Ref<engine::Clip> clip, float normalizedOffset) {
    // Only stores the routine. A request made before `OnFrame` has taken the last one replaces it,
    // whether that was a play or a cross-fade.
    m_StartCorutine = PlayLater(clip, normalizedOffset);
}

void PlayAnimation::CrossfadeDelayed(engine::Ref<engine::Clip> clip) {
    m_StartCorutine = CrossfadeLater(clip);
}

// The clip is taken by value because the routine outlives the call that made it. An empty clip is
// resolved only after the wait, so it stands for whatever `animationClip` holds by then.
engine::Routine PlayAnimation::PlayLater(engine::Ref<engine::Clip> clip, float normalizedOffset) {
    co_await engine::Seconds(playDelay);
    Play(clip, normalizedOffset);
}

engine::Routine PlayAnimation::CrossfadeLater(engine::Ref<engine::Clip> clip) {
    co_await engine::Seconds(crossfadeDelay);
    Crossfade(clip);
}

engine::Ref<engine::Clip> PlayAnimation::PickRandomClip() const {
    if (animationClips.empty()) return animationClip;
    // Rounding gives the end clips half a unit each and the others a whole one. With three clips
    // the range is 0 to 2, and the chances are 1/4, 1/2 and 1/4.
    return animationClips[engine::RoundToInt(
        engine::Random::Between(0, static_cast<float>(animationClips.Count() - 1)))];
}

void PlayAnimation::Seek(float time) {
    target->Seek(time);
}

void PlayAnimation::SeekAndStop(float time) {
    // Changes the animator's speed only; the component's own `speed` is kept for the next start.
    target->speed = 0;
    Seek(time);
}

void PlayAnimation::PlayInit() {
    // A random start begins at the clip's beginning, whatever `awakeOffset` says.
    if (playRandom) return PlayDelayedRandom();
    const float seconds = awakeOffset * (awakeRandomOffset ? engine::Random::Fraction() : 1);
    const float length = animationClip->Length();
    // The offset is in seconds, but a start takes a share of the clip: 2 seconds into a clip of 8
    // become 0.25. A clip without length can't be divided by, so it gets 0, or the random figure
    // unchanged.
    PlayDelayed(animationClip, length > 0 ? seconds / length : awakeRandomOffset ? seconds : 0);
}

void PlayAnimation::OnWake() {
    // Runs before the automatic start, so the state stays frozen at its beginning until
    // `playDelay` is over.
    if (resetOnAwake && target) SeekAndStop(0);
    // `animationClip` has to be set even if `playRandom` picks from the list.
    if (animationClip && playOnAwake) PlayInit();
}

void PlayAnimation::OnEnable() {
    // If waking has requested a start too and no frame hook has come between, this one replaces
    // it, so only one plays.
    if (animationClip && playOnEnable) PlayInit();
}

void PlayAnimation::OnFrame() {
    // Moving the routine out ensures that a request is started once and not again on the next
    // frame.
    StartRoutine(std::move(m_StartCorutine));
}

}  // namespace Ruvek
