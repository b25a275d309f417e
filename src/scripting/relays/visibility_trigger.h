#pragma once

#include "core/tween/tiny_tween.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Drawer;
class MeshDrawer;
class SpriteDrawer;
}  // namespace engine

namespace Ruvek {

/// What a `VisibilityTrigger` fades.
struct VisibilityTriggerTarget {
    static void Describe(engine::Type<VisibilityTriggerTarget>& type);

    void SetAlpha(float alpha) const;

    /// Switched off while nothing of it shows.
    engine::Ref<engine::Node> root;
    engine::List<engine::Ref<engine::MeshDrawer>> meshFilters;
    engine::List<engine::Ref<engine::SpriteDrawer>> spritesRenderers;
    /// Pictures, and whatever else is drawn with a tint, such as terrain.
    engine::List<engine::Ref<engine::Drawer>> svgRenderers;
};

/// Fades a group of drawers in and out. A fade that is reversed runs back from where it is.
class VisibilityTrigger : public engine::Component {
public:
    enum class VisibilityState { NONE, SHOW, HIDE };

    static void Describe(engine::Type<VisibilityTrigger>& type);

    void Show();
    void Hide();
    /// These two skip the fade.
    void ForceShow();
    void ForceHide();
    /// What was last asked for.
    VisibilityState state() const { return requested; }
    void SetState(VisibilityState newState);
    void Init();

    void OnStart() override;

    VisibilityTriggerTarget target;
    bool visibleOnAwake = true;
    float minAlpha = 0;
    float maxAlpha = 1;
    engine::Curve easing = engine::Curve::Ease();
    float duration = 1;
    /// Enabled while shown.
    engine::Ref<engine::Collider> blockingCollider;

private:
    void JumpTo(float end);
    void Apply(float shown);

    VisibilityState requested = VisibilityState::NONE;
    std::optional<TinyTween> tween;
};

}  // namespace Ruvek
