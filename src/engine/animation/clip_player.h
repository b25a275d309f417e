#pragma once

#include <map>

#include "engine/animation/animation_driver.h"
#include "engine/animation/fade_stack.h"
#include "engine/animation/rig.h"

namespace engine {

/// Plays clips by name, one after another, without a state machine. A name that it lacks is an error.
class ClipPlayer : public AnimationDriver {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// Fades everything else out and forgets the queue. A clip that is still playing goes on undisturbed.
    void FadeTo(std::string_view name, float seconds);
    /// Fades to the clip once those before it have played to their end.
    void Queue(std::string_view name, float seconds);
    void SetClipSpeed(std::string_view name, float factor);
    /// The clip that was started last, or nothing.
    std::string_view CurrentClip() const;

    void CheckContent() override;
    void OnDeactivated() override;

    /// Fixed once the player has been used.
    std::map<std::string, Ref<Clip>> clips;

private:
    struct Entry {
        std::string name;
        Ref<Clip> clip;
        /// In the rig.
        int bound = 0;
        /// The clip's seconds, fixed once it is loaded.
        float length = 1;
        float speed = 1;
    };
    struct Queued {
        int entry = 0;
        float fadeSeconds = 0;
    };

    void Advance(float seconds) override;
    void Prepare();
    std::optional<int> Find(std::string_view name);

    List<Entry> entries;
    List<Queued> queue;
    FadeStack playing;
    Rig rig;
    RigPose pose;
};

}  // namespace engine
