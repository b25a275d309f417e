#pragma once

#include "core/tween/tiny_tween.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace engine {
class Collider;
}

namespace Ruvek {

class InteractionHint;

/// A tree that a few taps chop down, and that can then be walked on.
class FallingTree : public engine::Component, public engine::PressHandler, public engine::HoverHandler {
public:
    enum class TreeState { NONE, CHOP, FALL };

    static void Describe(engine::Type<FallingTree>& type);

    /// Stands it up again.
    void Reset();
    /// Counts only between two swings.
    void Tap();
    TreeState state() const { return currentState; }
    void SetState(TreeState newState);

    void OnWake() override { Reset(); }
    void OnPointerDown(const engine::Pointer& pointer) override;
    /// Sliding a held finger onto the tree chops too.
    void OnPointerEnter(const engine::Pointer& pointer) override;

    engine::Ref<InteractionHint> interactionHint;
    engine::Ref<engine::Node> treeTransform;
    /// Enabled once the tree lies.
    engine::Ref<engine::Collider> treeCollider;
    /// The two curves give the angle itself, in degrees.
    engine::Curve chopAnimation = engine::Curve::Ease();
    float chopDuration = 0.25f;
    engine::Curve fallAnimation = engine::Curve::Line();
    float fallDuration = 3;
    int tapTimes = 3;
    bool tapable = true;
    bool invert = false;
    /// True from the moment it begins to fall.
    bool completed = false;

    engine::Event<> onChop;
    engine::Event<> onFallStart;
    engine::Event<> onFallComplete;

private:
    void SetTweener();
    void BeginFall();
    void EndFall();

    TreeState currentState = TreeState::NONE;
    std::optional<TinyTween> tween;
    int currentTapTime = 0;
};

}  // namespace Ruvek
