#pragma once

#include <functional>
#include <optional>

#include "core/tween/tiny_tween.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/rect.h"
#include "engine/render/hooks.h"
#include "engine/scene/component.h"

namespace engine {
class Ear;
}

namespace Ruvek {

class AbstractCameraBehaviour;
class CameraObjectFollow;
class CameraRenderTexture;
class CameraTrajectoryFollow;
class CinemaMaskController;
class CircleMaskController;
class DeformViewController;
class RVKCharacterController;
class Touch2DRaycaster;

enum class CameraMovementTypes { trajectory, target, custom };
enum class TransitionType { DEFAULT, DEATH };

/// A level's camera rig, on the node of its game camera. It picks the behaviour that moves the camera, zooms, knows
/// what is in view, and plays the effects that cover the whole screen.
class CameraController : public engine::Component, public engine::CameraHooks {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Type<CameraController>& type);

    /// The rig of the running level, if there is one. The iris, the letterbox and the bark throw without it.
    static engine::Ref<CameraController> instance();

    /// Puts the camera where it is heading, at once.
    static void ForceUpdate();

    // Effects. Each but the bark cuts off one of its own kind, whose `onComplete` then never runs, and plays while game
    // time is frozen too.

    /// Closes the iris onto `target` (`transitionIn`), which leaves the screen black, or opens it from there.
    static void ShowTransition(bool transitionIn, float duration, engine::Ref<engine::Node> target,
                               Callback onComplete = {}, TransitionType transitionType = TransitionType::DEFAULT);
    /// Slides the letterbox bars in or out.
    static void ShowCinematic(bool visible, float duration, Callback onComplete = {});
    /// Does nothing without post-processing, and then does not call `onComplete` either.
    static void BlurEffect(bool blurred, float duration, Callback onComplete = {});
    /// The hero barks and a wave runs through the picture. Ignored while one is running.
    static void BarkEffect(float duration, const engine::Curve& animationCurve, Callback onComplete,
                           engine::Ref<engine::Node> barkTarget);

    /// To the farthest corner.
    static float longestDistance(engine::Vec2 point, const engine::Rect& rectangle);
    static float SmoothStep(float t) { return t * t * (3 - 2 * t); }
    static float SmootherStep(float t) { return t * t * t * ((6 * t - 15) * t + 10); }

    engine::Ref<engine::Camera> camera() const;

    CameraMovementTypes activeMovementType() const { return _activeMovementType; }
    /// Setting the type it already has does nothing.
    void SetActiveMovementType(CameraMovementTypes type);
    const engine::Ref<AbstractCameraBehaviour>& activeBehavior() const { return _activeBehavior; }
    /// `behaviour` counts for `custom` only. `activeMovementType` stays as it is.
    void ActivateBehaviour(CameraMovementTypes type, engine::Ref<AbstractCameraBehaviour> behaviour);
    void ActivateCustomBehaviour(engine::Ref<AbstractCameraBehaviour> behaviour);
    /// Goes back to the type that the scene began with.
    void ActivateDefaultBehaviour();

    /// Half the height of the view. The parallax cameras follow it; 0 is ignored.
    float zoom() const;
    void SetZoom(float size);
    /// The zoom that the scene began with.
    float defaultZoom() const { return _defaultZoom; }

    /// What the camera saw in the last frame drawn, or when `UpdateFrustumBounds` was last called.
    const engine::Box& frustumBounds() const { return _frustumBounds; }
    void UpdateFrustumBounds();
    /// Whether the box touches the view in x and y.
    bool CheckFrustum(const engine::Box& bounds) const;
    /// The same for a box that is measured from the node's position.
    bool CheckFrustum(const engine::Node& transform, const engine::Box& bounds) const;

    void DoPostprocess();

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnBeforeCull(engine::Camera& camera) override;

    engine::Ref<engine::Camera> paralaxCameraNear;
    engine::Ref<engine::Camera> paralaxCameraFar;
    engine::Ref<Touch2DRaycaster> raycaster;
    engine::Ref<engine::Ear> audioListener;
    /// Multiplies the fully blurred view.
    engine::Color blurColor{1, 1, 1, 0.5f};
    engine::Curve transitionCurve = engine::Curve::Ease();
    engine::Curve deathTransitionCurve = engine::Curve::Ease();
    /// How much wider than usual the rig was authored; see `maxZoomMultiplier` of the behaviours.
    float defaultZoomMultiplier = 1;
    /// These two are added when the scene gives none.
    engine::Ref<CameraRenderTexture> cameraRenderTexture;
    engine::Ref<DeformViewController> deformViewController;

    /// Known once the rig has started.
    engine::Ref<RVKCharacterController> character;
    /// Made on first use.
    engine::Ref<CircleMaskController> circleMaskController;
    engine::Ref<CinemaMaskController> cinemaMaskController;

private:
    void AddPostprocessView();
    void CreateTween(std::optional<TinyTween>& tween, bool unscaledTime);
    void DeactivateAllBehaviours();
    void PlayIris(bool closing, float duration, const engine::Ref<engine::Node>& target, Callback onComplete,
                  TransitionType type);
    /// From 0, fully open, to 1, shut.
    void SetIrisCover(float cover);
    void PlayLetterbox(bool visible, float duration, Callback onComplete);
    void SetLetterbox(float progress);

    std::optional<TinyTween> circleTransitionTween;
    std::optional<TinyTween> cinematicTransitionTween;
    std::optional<TinyTween> barkEffectTween;
    std::optional<TinyTween> blurTransitionTween;

    CameraMovementTypes _activeMovementType = CameraMovementTypes::trajectory;
    CameraMovementTypes _lastMovementType = CameraMovementTypes::trajectory;
    CameraMovementTypes _defaultMovementType = CameraMovementTypes::trajectory;
    engine::Ref<AbstractCameraBehaviour> _activeBehavior;
    engine::Ref<CameraTrajectoryFollow> cameraTrajectoryFollow;
    engine::Ref<CameraObjectFollow> cameraObjectFollow;

    mutable engine::Ref<engine::Camera> _camera;
    float _defaultZoom = 0;
    engine::Box _frustumBounds;
    int forceUpdateFrame = 0;
};

}  // namespace Ruvek
