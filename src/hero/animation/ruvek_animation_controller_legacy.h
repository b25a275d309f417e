#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}

namespace Ruvek {

/// Animates a dog that has named clips and no state machine. A key stands for a short sequence of clips.
class RuvekAnimationControllerLegacy : public engine::Component {
public:
    enum class activity {
        stand,
        swim,
        idle,
        bubble_jump,
        bubble_hit,
        walk,
        jump_vert_up,
        jump_vert_down,
        jump_hor_up,
        jump_hor_down,
        piss,
        bark,
        cutScenePark,
        cutSceneMolo,
    };

    /// The key of each activity.
    static constexpr std::array<std::string_view, 14> animNames{
        "stand", "idle_notongue_loop", "idle_tongue_full", "jump_bubble",  "hit_sitting",
        "walk",  "jump_vert_up",       "jump_vert_down",   "jump_hor_up",  "jump_hor_down",
        "piss",  "bark_standing",      "cutscene_park",    "cutscene_molo"};

    static void Describe(engine::Type<RuvekAnimationControllerLegacy>& type);

    void setActivity(activity value, bool force, bool interuptable);
    /// Only `force` plays the current key again, or replaces one that was not `interuptable`.
    void setAnim(std::string_view name, bool force, bool interuptable);
    void PlayAnimation(std::string_view key);
    void PlayClip(std::string_view name) { PlayClip(name, 1); }
    void PlayClip(std::string_view name, float speed) { PlayClip(name, speed, false); }
    void PlayClip(std::string_view name, float speed, bool queued);

    engine::Ref<engine::ClipPlayer> skinAnimation;
    bool locked = false;
    /// The key played last.
    std::string curAnim;
};

}  // namespace Ruvek
