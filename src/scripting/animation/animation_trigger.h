#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Clip;
}  // namespace engine

namespace Ruvek {

/// Cross-fades an animator as one certain collider comes and goes. Each state is named by its clip, and may be left
/// out.
class AnimationTrigger : public engine::Component, public engine::OverlapListener {
public:
    static void Describe(engine::Type<AnimationTrigger>& type);

    void OnWake() override;
    void OnOverlapBegin(engine::Collider& other) override;
    void OnOverlapEnd(engine::Collider& other) override;

    engine::Ref<engine::Collider> triggerCollider;
    engine::Ref<engine::Animator> target;
    engine::Ref<engine::Clip> onAwakeAnimation;
    engine::Ref<engine::Clip> onEnterAnimation;
    engine::Ref<engine::Clip> onExitAnimation;
    float awakeDuration = 0;
    float enterDuration = 0;
    float exitDuration = 0;
    bool insideCollider = false;

private:
    void FadeTo(const engine::Ref<engine::Clip>& clip, float seconds) const;
};

/// Plays a clip the first time that anything touches it.
class KufrTrigger : public engine::Component, public engine::OverlapListener {
public:
    static void Describe(engine::Type<KufrTrigger>& type);

    void OnOverlapBegin(engine::Collider& other) override;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Clip> clip;
    bool played = false;
};

}  // namespace Ruvek
