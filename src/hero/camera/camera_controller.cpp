/*
 * Runs the camera rig of a level. On waking, the rig registers itself, adds the post-processing
 * view, prepares four stopped tweens and activates the behaviour for its starting movement type.
 * From then on one behaviour at a time moves the camera, and `ActivateBehaviour` makes every
 * switch. The static effect functions find the rig through `_instance`, set up a mask or the
 * deform view, and hand a tween to `Replay`, whose updates drive the effect until its completion
 * callback runs. The visible bounds are refreshed before each draw.
 */
#include "hero/camera/camera_controller.h"

#include "core/flow/scene_manager.h"
#include "core/startup/quality_settings_manager.h"
#include "engine/audio/ear.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/camera/behaviours/camera_object_follow.h"
#include "hero/camera/behaviours/camera_trajectory_follow.h"
#include "hero/camera/black_cam.h"
#include "hero/camera/camera_render_texture.h"
#include "hero/camera/deform_view_controller.h"
#include "hero/camera/masks/cinema_mask.h"
#include "hero/camera/masks/circle_mask.h"
#include "hero/input/touch_2d_raycaster.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {
namespace {

constexpr float kDefaultFieldOfView = 60;
constexpr float kLeastFieldOfView = 1;
constexpr float kGreatestFieldOfView = 100;
/// A behaviour that takes over this soon after a forced update snaps too, so that a spawn in a camera zone does not
/// begin with a glide.
constexpr int kSnapFrames = 2;

// Set by the first rig that wakes; the static functions all work through it.
engine::Static<engine::Ref<CameraController>> _instance;

/// Starts the tween over, cutting off whatever it was doing.
void Replay(TinyTween& tween, float duration, CameraController::Callback onComplete) {
    tween.Stop();
    tween.duration = duration;
    // Effects may come without a callback, and calling an empty `std::function` would throw, hence
    // the test.
    tween.OnComplete = [onComplete = std::move(onComplete)](TinyTween&) {
        if (onComplete) onComplete();
    };
    tween.Play();
}

/// The end of a mask's transition: it stays on screen only if it has come in.
CameraController::Callback SettleMask(engine::Ref<engine::Node> mask, bool stays, CameraController::Callback then) {
    // The mask is switched before `then` runs, so a transition that the callback starts has the
    // last word on whether the mask is shown.
    return [mask = std::move(mask), stays, then = std::move(then)] {
        mask->SetActive(stays);
        if (then) then();
    };
}

}  // namespace

RUVEK_REGISTER(CameraController);

void CameraController::Describe(engine::Type<CameraController>& type) {
    type.Field("paralaxCameraNear", &CameraController::paralaxCameraNear)
        .Field("paralaxCameraFar", &CameraController::paralaxCameraFar)
        .Field("raycaster", &CameraController::raycaster)
        .Field("audioListener", &CameraController::audioListener)
        .Field("blurColor", &CameraController::blurColor)
        .Field("transitionCurve", &CameraController::transitionCurve)
        .Field("deathTransitionCurve", &CameraController::deathTransitionCurve)
        .Field("defaultZoomMultiplier", &CameraController::defaultZoomMultiplier)
        .Field("cameraRenderTexture", &CameraController::cameraRenderTexture)
        .Field("deformViewController", &CameraController::deformViewController)
        .Property("activeMovementType", &CameraController::activeMovementType, &CameraController::SetActiveMovementType)
        .Operation("ActivateCustomBehaviour", &CameraController::ActivateCustomBehaviour)
        .Operation("ActivateDefaultBehaviour", &CameraController::ActivateDefaultBehaviour)
        .Operation("ForceUpdate", &CameraController::ForceUpdate);
}

engine::Ref<CameraController> CameraController::instance() {
    return *_instance;
}

engine::Ref<engine::Camera> CameraController::camera() const {
    // The camera is asked for every frame; the node's components are searched again only once it has gone.
    if (!_camera) _camera = Get<engine::Camera>();
    return _camera;
}

void CameraController::OnWake() {
    // A second rig still sets itself up below, but the static functions keep going to the first.
    if (instance()) {
        engine::Log::Error("Camera Movement Controller should be singleton!!!");
    } else {
        _instance = this;
    }
    AddPostprocessView();

    CreateTween(circleTransitionTween, true);
    CreateTween(cinematicTransitionTween, true);
    CreateTween(barkEffectTween, false);
    CreateTween(blurTransitionTween, true);
    // The wave runs backwards: an eased progress of 0.25 gives 0.75. A curve that ends at 1 leaves
    // 0, the value at which the view returns to its plain material.
    barkEffectTween->OnUpdate = [this](TinyTween& tween) {
        deformViewController->progress = engine::Clamp01(1 - tween.easingProgress());
    };

    // Read before any behaviour is activated, so that the reference is the authored size, whatever
    // a behaviour does to the zoom later.
    _defaultZoom = zoom();
    cameraTrajectoryFollow = GetNode().GetOrAdd<CameraTrajectoryFollow>();
    cameraObjectFollow = GetNode().GetOrAdd<CameraObjectFollow>();
    cameraTrajectoryFollow->cameraController = this;
    cameraObjectFollow->cameraController = this;
    // The type may have been changed before waking, and that choice becomes the default. If it is
    // `custom`, the empty reference below makes `ActivateBehaviour` return, and no behaviour runs
    // until one is passed in.
    _defaultMovementType = _activeMovementType;
    ActivateBehaviour(_defaultMovementType, {});
}

void CameraController::AddPostprocessView() {
    // In this order, so that the view never aims the camera at a texture which the same frame replaces.
    if (!cameraRenderTexture) cameraRenderTexture = GetNode().GetOrAdd<CameraRenderTexture>();
    // A view that the scene supplies is left as it was configured.
    if (deformViewController) return;
    deformViewController = GetNode().GetOrAdd<DeformViewController>();
    deformViewController->cameraRenderTexture = cameraRenderTexture;
    deformViewController->SetEnabled(true);
}

void CameraController::CreateTween(std::optional<TinyTween>& tween, bool unscaledTime) {
    // The length of one second is provisional, since `Replay` sets the real one. The tween is
    // stopped below so that nothing plays before an effect asks for it.
    tween.emplace(*this, 1.f);
    tween->target = this;
    tween->unscaledTime = unscaledTime;
    tween->Stop();
}

void CameraController::OnStart() {
    character = SceneManager::GetPlayer();
    // Without a character or its trigger the view has no target, and the wave's centre falls back
    // to (0, 0).
    if (character && character->trigger) deformViewController->target = character->trigger->GetNode();
    ForceUpdate();
}

void CameraController::OnDestroy() {
    // The callbacks of the iris, the letterbox and the bark hold a bare `this`, so these tweens
    // must not outlive the rig.
    circleTransitionTween.reset();
    cinematicTransitionTween.reset();
    barkEffectTween.reset();
    blurTransitionTween.reset();
}

void CameraController::OnBeforeCull(engine::Camera&) {
    UpdateFrustumBounds();
    // Copied before each draw, so a change of the rig's colour shows even in the middle of a blur.
    deformViewController->blurColor = blurColor;
}

void CameraController::ForceUpdate() {
    const engine::Ref<CameraController> rig = instance();
    if (!rig) return;
    if (rig->_activeBehavior) rig->_activeBehavior->ForceUpdate();
    // The stamp is set even when no behaviour is active yet, so that one activated shortly
    // afterwards still snaps.
    rig->forceUpdateFrame = engine::Clock::Frame();
}

void CameraController::SetActiveMovementType(CameraMovementTypes type) {
    if (type == _activeMovementType) return;
    _lastMovementType = std::exchange(_activeMovementType, type);
    // Before waking, the built-in behaviours do not exist. The type is then only stored, and
    // `OnWake` activates it.
    if (HasWoken()) ActivateBehaviour(type, {});
}

void CameraController::ActivateBehaviour(CameraMovementTypes type, engine::Ref<AbstractCameraBehaviour> behaviour) {
    switch (type) {
        case CameraMovementTypes::trajectory: behaviour = cameraTrajectoryFollow; break;
        case CameraMovementTypes::target: behaviour = cameraObjectFollow; break;
        case CameraMovementTypes::custom:
            // An empty reference would leave nothing to move the camera, and a custom behaviour
            // that is already running is not restarted. The built-in ones have no such check:
            // activating one again deactivates it and starts it over.
            if (!behaviour || behaviour == _activeBehavior) return;
            break;
    }
    // Has to come before `_activeBehavior` changes, because the outgoing custom behaviour is
    // reached through that field.
    DeactivateAllBehaviours();
    _activeBehavior = behaviour;
    // A custom behaviour learns its rig here, before it is activated.
    behaviour->cameraController = this;
    behaviour->Activate();
    // After a forced update in frame 100, a behaviour activated in frames 100 to 102 snaps, and
    // one activated in frame 103 moves in its usual way.
    if (engine::Clock::Frame() - forceUpdateFrame <= kSnapFrames) behaviour->ForceUpdate();
}

void CameraController::ActivateCustomBehaviour(engine::Ref<AbstractCameraBehaviour> behaviour) {
    ActivateBehaviour(CameraMovementTypes::custom, std::move(behaviour));
}

void CameraController::ActivateDefaultBehaviour() {
    // Both calls are needed. A custom behaviour started through `ActivateBehaviour` leaves the
    // type untouched: if the scene began with `trajectory`, the type still says so, the first call
    // returns early, and only the second brings the trajectory behaviour back.
    SetActiveMovementType(_defaultMovementType);
    ActivateBehaviour(_defaultMovementType, {});
}

void CameraController::DeactivateAllBehaviours() {
    // The active behaviour can be one of the two below and is then deactivated twice, so
    // `Deactivate` has to bear repetition. The built-in ones are turned off even when neither is
    // active, as on the first call from `OnWake`.
    if (_activeBehavior) _activeBehavior->Deactivate();
    cameraTrajectoryFollow->Deactivate();
    cameraObjectFollow->Deactivate();
}

float CameraController::zoom() const {
    return camera()->size;
}

void CameraController::SetZoom(float size) {
    if (size == 0) return;
    camera()->size = size;
    // The default is 0 until `OnWake` has read it. Until then only the main camera changes, since
    // the ratio below would divide by zero.
    if (_defaultZoom == 0) return;
    // The angle grows in proportion to the size. With a default of 5, a size of 7.5 gives 60 * 7.5
    // / 5 = 90 degrees, and a size of 10 would give 120, which is cut to 100.
    const float fieldOfView =
        engine::Clamp(kDefaultFieldOfView * size / _defaultZoom, kLeastFieldOfView, kGreatestFieldOfView);
    if (paralaxCameraNear) paralaxCameraNear->fieldOfView = fieldOfView;
    if (paralaxCameraFar) paralaxCameraFar->fieldOfView = fieldOfView;
}

void CameraController::UpdateFrustumBounds() {
    const engine::Ref<engine::Camera> lens = camera();
    // The box is aligned to the axes and its depth comes from z alone, which fits a camera that
    // looks along z without roll. With clip planes at 1 and 101 the centre lies 51 ahead and the
    // depth is 100.
    const engine::Vec3 nearPoint = GetNode().Forward() * lens->nearClip;
    const engine::Vec3 farPoint = GetNode().Forward() * lens->farClip;
    _frustumBounds = engine::Box::FromCenter(GetNode().Position() + (nearPoint + farPoint) / 2.f,
                                             {lens->HalfViewSize() * 2.f, std::abs(nearPoint.z - farPoint.z)});
}

bool CameraController::CheckFrustum(const engine::Box& bounds) const {
    const engine::Vec3& _frustumMin = _frustumBounds.min;
    const engine::Vec3& _frustumMax = _frustumBounds.max;
    // Edges that meet count as overlapping: with a view from -8 to 8 in x, a box that starts at 8
    // is in view and one that starts at 8.1 is not. Depth is ignored.
    return _frustumMin.x <= bounds.max.x && _frustumMax.x >= bounds.min.x && _frustumMin.y <= bounds.max.y &&
           _frustumMax.y >= bounds.min.y;
}

bool CameraController::CheckFrustum(const engine::Node& transform, const engine::Box& bounds) const {
    // Only the position is added; the node's rotation and scale do not affect the box.
    return CheckFrustum({bounds.min + transform.Position(), bounds.max + transform.Position()});
}

void CameraController::DoPostprocess() {
    deformViewController->DoPostprocess();
}

float CameraController::longestDistance(engine::Vec2 point, const engine::Rect& rectangle) {
    // Takes the larger distance on each axis separately, which together lead to the farthest
    // corner. From (1, 1) in a rectangle from (0, 0) to (4, 5) these are 3 and 4, so the result is
    // 5.
    return engine::Length(glm::max(glm::abs(point - rectangle.Min()), glm::abs(point - rectangle.Max())));
}

void CameraController::ShowTransition(bool transitionIn, float duration, engine::Ref<engine::Node> target,
                                      Callback onComplete, TransitionType transitionType) {
    // Otherwise the black cover would still hide the world while the iris opens.
    BlackCam::SetVisible(false);
    instance()->PlayIris(transitionIn, duration, target, std::move(onComplete), transitionType);
}

void CameraController::PlayIris(bool closing, float duration, const engine::Ref<engine::Node>& target,
                                Callback onComplete, TransitionType type) {
    if (!circleMaskController) circleMaskController = engine::Node::Create("Circle Mask")->Add<CircleMaskController>();
    engine::Node& mask = circleMaskController->GetNode();
    // A closing iris starts fully open, so its mask can wait for the first tween update. An
    // opening one has to show at once, or the world would flash up before that update.
    mask.SetActive(!closing);
    circleMaskController->target = target;
    circleMaskController->camera = deformViewController->overlayCamera();
    circleMaskController->Init();
    SetIrisCover(closing ? 0 : 1);

    // Set on each call, because both transition types share this tween and the last curve would
    // otherwise stay.
    circleTransitionTween->easing = type == TransitionType::DEATH ? deathTransitionCurve : transitionCurve;
    circleTransitionTween->OnUpdate = [this, closing](TinyTween& tween) {
        circleMaskController->GetNode().SetActive(true);
        // The curve may overshoot, so it is clamped before smoothing. At an eased progress of 0.25
        // a closing iris has a cover of about 0.16 and an opening one about 0.84.
        const float progress = engine::Clamp01(tween.easingProgress());
        SetIrisCover(SmoothStep(closing ? progress : 1 - progress));
    };
    Replay(*circleTransitionTween, duration, SettleMask(mask, closing, std::move(onComplete)));
}

void CameraController::SetIrisCover(float cover) {
    CircleMaskController& iris = *circleMaskController;
    // The rectangle is updated before the radius is derived from it, and the mesh last, once the
    // radius is set. With the farthest corner 10 away, a cover of 0.25 gives a radius of 7.5.
    iris.UpdateRect();
    iris.SetRadius(engine::Lerp(longestDistance(iris.center(), iris.worldRect()), 0.f, cover));
    iris.UpdateMesh();
}

void CameraController::ShowCinematic(bool visible, float duration, Callback onComplete) {
    instance()->PlayLetterbox(visible, duration, std::move(onComplete));
}

void CameraController::PlayLetterbox(bool visible, float duration, Callback onComplete) {
    if (!cinemaMaskController) cinemaMaskController = engine::Node::Create("Cinema Mask")->Add<CinemaMaskController>();
    engine::Node& mask = cinemaMaskController->GetNode();
    // As with the iris, bars that slide in stay hidden until the first update, while bars that
    // slide out are visible from the start.
    mask.SetActive(!visible);
    cinemaMaskController->camera = deformViewController->overlayCamera();
    cinemaMaskController->Init();
    SetLetterbox(visible ? 0 : 1);

    cinematicTransitionTween->OnUpdate = [this, visible](TinyTween& tween) {
        cinemaMaskController->GetNode().SetActive(true);
        // Uses the tween's plain progress, so `SmoothStep` is the only easing of the bars.
        const float progress = engine::Clamp01(tween.normalizedProgress());
        SetLetterbox(SmoothStep(visible ? progress : 1 - progress));
    };
    Replay(*cinematicTransitionTween, duration, SettleMask(mask, visible, std::move(onComplete)));
}

void CameraController::SetLetterbox(float progress) {
    cinemaMaskController->UpdateRect();
    cinemaMaskController->SetProgress(progress);
    cinemaMaskController->UpdateMesh();
}

void CameraController::BlurEffect(bool blurred, float duration, Callback onComplete) {
    const engine::Ref<CameraController> rig = instance();
    if (!rig || !QualitySettingsManager::postprocess()) return;
    const engine::Ref<DeformViewController> view = rig->deformViewController;
    view->SetEnabled(true);
    // Applies the end state directly and calls back before returning, without going through the
    // tween.
    if (duration == 0) {
        view->blurRadius = blurred ? 1 : 0;
        if (onComplete) onComplete();
        return;
    }
    // The ramp starts from 0 when blurring and from 1 when clearing, whatever radius the view had
    // before. The callback holds the view itself, not the rig.
    rig->blurTransitionTween->OnUpdate = [view, blurred](TinyTween& tween) {
        view->blurRadius = engine::Clamp01(blurred ? tween.normalizedProgress() : 1 - tween.normalizedProgress());
    };
    Replay(*rig->blurTransitionTween, duration, std::move(onComplete));
}

void CameraController::BarkEffect(float duration, const engine::Curve& animationCurve, Callback onComplete,
                                  engine::Ref<engine::Node> barkTarget) {
    CameraController& rig = *instance();
    // Checked before the hero is told to bark, so an ignored call starts no animation and drops
    // its `onComplete`.
    if (rig.barkEffectTween->isPlaying()) return;
    rig.character->rvkAnimationController->Bark(std::move(barkTarget));
    rig.deformViewController->SetEnabled(true);
    rig.barkEffectTween->easing = animationCurve;
    Replay(*rig.barkEffectTween, duration, std::move(onComplete));
}

}  // namespace Ruvek
