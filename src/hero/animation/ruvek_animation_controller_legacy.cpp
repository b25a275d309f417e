/*
 * Turns activities into keys, and keys into clips on a `ClipPlayer`. `setActivity` looks up the
 * key, `setAnim` decides whether it may start, `PlayAnimation` finds its clips in the table and
 * `PlayClip` fades to or queues each one. `curAnim` and `locked` remember the last key that
 * `setAnim` accepted; direct calls to `PlayAnimation` or `PlayClip` leave both alone.
 */
#include "hero/animation/ruvek_animation_controller_legacy.h"

#include "engine/animation/clip_player.h"
#include "engine/content/type.h"

namespace Ruvek {
namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kQueuedFadeSeconds = 0.2f;

// One step of a key's sequence. Steps with the same key play in the order of the table.
struct KeyClip {
    std::string_view key;
    std::string_view clip;
    float speed = 1;
};

/// A key's first clip plays at once and its others follow.
constexpr KeyClip kKeyClips[] = {
    {"stand", "Stand"},
    {"idle_notongue_loop", "IdleSedStart"},
    {"idle_notongue_loop", "IdleSedLoop", 0.5f},
    {"idle_tongue_full", "IdleSedStart"},
    {"idle_tongue_full", "IdleSedJazyk"},
    {"idle_tongue_full", "IdleSedLoopJazyk", 0.6f},
    {"jump_bubble", "JumpBubble"},
    {"hit_sitting", "JumpBubble"},
    {"walk", "Walk", 1.5f},
    {"jump_vert_up", "JumpVertUp"},
    {"jump_vert_down", "JumpVertDown"},
    {"jump_hor_up", "JumpHorUp"},
    {"jump_hor_down", "JumpHorDown"},
    {"piss", "Checkpoint"},
    {"cutscene_park", "CutScenePark"},
    {"cutscene_molo", "CutSceneMolo"},
};

}  // namespace

RUVEK_REGISTER(RuvekAnimationControllerLegacy);

void RuvekAnimationControllerLegacy::Describe(engine::Type<RuvekAnimationControllerLegacy>& type) {
    using Self = RuvekAnimationControllerLegacy;
    type.Field("skinAnimation", &Self::skinAnimation)
        .Field("locked", &Self::locked)
        .Operation("setActivity", &Self::setActivity)
        .Operation("setAnim", &Self::setAnim)
        .Operation("PlayAnimation", &Self::PlayAnimation)
        .Operation("PlayClip", engine::Overload<std::string_view>(&Self::PlayClip))
        .Operation("PlayClip", engine::Overload<std::string_view, float>(&Self::PlayClip))
        .Operation("PlayClip", engine::Overload<std::string_view, float, bool>(&Self::PlayClip));
}

void RuvekAnimationControllerLegacy::setActivity(activity value, bool force, bool interuptable) {
    // The enumerator's position is the index, so `animNames` must keep the order of `activity`:
    // `swim` is 1 and gives "idle_notongue_loop". `at` throws for a value beyond the array.
    setAnim(animNames.at(static_cast<std::size_t>(value)), force, interuptable);
}

void RuvekAnimationControllerLegacy::setAnim(std::string_view name, bool force, bool interuptable) {
    // A caller may thus repeat its key every frame without restarting the clip.
    if (!force && (locked || name == curAnim)) return;
    PlayAnimation(name);
    curAnim = name;
    locked = !interuptable;
}

void RuvekAnimationControllerLegacy::PlayAnimation(std::string_view key) {
    // The check is made here because `PlayClip` uses the player without one.
    if (!skinAnimation) return;
    bool queued = false;
    for (const KeyClip& entry : kKeyClips) {
        if (entry.key != key) continue;
        // For "idle_tongue_full", "IdleSedStart" fades in at once over 0.1 seconds; the other two
        // are queued with fades of 0.2, the last at speed 0.6.
        PlayClip(entry.clip, entry.speed, queued);
        queued = true;
    }
}

void RuvekAnimationControllerLegacy::PlayClip(std::string_view name, float speed, bool queued) {
    skinAnimation->SetClipSpeed(name, speed);
    if (queued) {
        skinAnimation->Queue(name, kQueuedFadeSeconds);
    } else {
        skinAnimation->FadeTo(name, kFadeSeconds);
    }
}

}  // namespace Ruvek
