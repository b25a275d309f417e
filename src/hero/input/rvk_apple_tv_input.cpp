/*
 * Lets a thumb on the remote's touch surface move a virtual cursor between touch colliders, or
 * walk the hero while the cursor is off. In each frame of the game screen it either walks or
 * updates the cursor, then fades the cursor and dims the hero to match. The cursor rests at
 * `selectedCollider`; a long push or a swipe selects another one, and the drawn position glides
 * after `finPosition`. The cursor's own state is static, so `Activate` and `Deactivate` both reset
 * it.
 */
#include "hero/input/rvk_apple_tv_input.h"

#include <numeric>

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "hero/camera/camera_controller.h"
#include "hero/input/player_cursor_target.h"
#include "hero/input/player_input.h"
#include "scripting/cutscenes/cutscene.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {

using engine::Collider;
using engine::Ref;
using engine::Vec2;
namespace Clock = engine::Clock;

namespace {

constexpr float kGlideRate = 10;
/// The cursor moves this much of the way that the thumb does.
constexpr float kThumbGain = 0.25f;
constexpr float kReachPerScreenHeight = 0.2f;
/// A push beyond this share of the full reach hops to the next collider.
constexpr float kHopReach = 0.9f;
constexpr float kOpeningGrowth = 10;
constexpr float kClickGrowth = 2;
constexpr float kHeroFade = 0.75f;
constexpr float kDirectionWeight = 0.75f;
constexpr int kMostColliders = 128;

engine::Camera& ViewCamera() {
    return *CameraController::instance()->camera();
}

engine::Box ViewBox() {
    return CameraController::instance()->frustumBounds();
}

Vec2 ScreenCenter() {
    return engine::Window::Size() / 2.f;
}

Vec2 ToWorld(Vec2 screenPoint) {
    return Vec2(ViewCamera().ScreenToWorld({screenPoint, ViewCamera().nearClip}));
}

void ForEachInView(engine::FunctionRef<void(const Ref<Collider>&)> visit) {
    // At most this many colliders are looked at in one search.
    std::array<engine::Hit, kMostColliders> buffer;
    for (const engine::Hit& hit : engine::Physics::FindInRect(ViewBox().Flat(), PlayerCursor::TouchLayer(), buffer)) {
        visit(hit.collider);
    }
}

/// Visits the colliders that the cursor could move on to, each with the point where it would rest.
void ForEachCandidate(const Ref<Collider>& selected, engine::FunctionRef<void(const Ref<Collider>&, Vec2)> visit) {
    ForEachInView([&](const Ref<Collider>& collider) {
        const Vec2 point = RVKAppleTVInput::GetColliderPosition(collider);
        // The selected collider is left out, so a search always leads away from it. A collider can
        // also reach into the view while its resting point lies outside, and such a one is
        // skipped.
        if (collider != selected && RVKAppleTVInput::BoundsContainsPoint(ViewBox(), point)) visit(collider, point);
    });
}

}  // namespace

RUVEK_REGISTER(RVKAppleTVInput);

void RVKAppleTVInput::Describe(engine::Type<RVKAppleTVInput>& type) {
    type.Base<RVKInput>();
}

void RVKAppleTVInput::Activate() {
    instance = this;
    engine::Log::Info("Activate AppleTV Controll");
    type = RVKInputType::APPLE_TV;
    PlayerCursor::LoadPointer();
    // Play starts with walking; the cursor mode button brings the cursor up.
    PlayerCursor::active = false;
    RVKInput::Activate();
}

void RVKAppleTVInput::Deactivate() {
    PlayerCursor::dotted = false;
    PlayerCursor::cursorDown = false;
    PlayerCursor::active = false;
    PlayerCursor::DestroyPointer();
    // A pad's source would never bring the dog back to full strength.
    FadeHero(1);
    RVKInput::Deactivate();
    instance = nullptr;
}

void RVKAppleTVInput::OnStart() {
    finPosition = ScreenCenter();
    // The reset reads the view from the camera controller, so without one the centre set above has
    // to do.
    if (CameraController::instance()) ResetFinPosition();
}

void RVKAppleTVInput::OnFrame() {
    if (!CanvasSwitcher::isGame()) {
        PlayerCursor::active = false;
        // Outside the game screen the cursor vanishes at once instead of fading.
        PlayerCursor::alpha = 0;
        return;
    }
    // Comes before the choice below, so a toggle takes effect in the same frame.
    if (GetCursorModeDown()) ToggleCursorMode();
    if (DrivesHero() && !*PlayerCursor::active) {
        WalkAndJump();
    } else if (!Cutscene::inCutscene()) {
        UpdateCursor();
        PlayerCursor::ActAsPointer();
    }
    // A cutscene fades the cursor out but leaves `active` alone, so the cursor comes back
    // afterwards.
    PlayerCursor::Fade(*PlayerCursor::active && !Cutscene::inCutscene());
    PlayerCursor::dotted = !selectedCollider;
    // A fully shown cursor leaves the hero at 1 - 0.75 = 0.25 of its strength, a hidden one at 1.
    FadeHero(1 - kHeroFade * *PlayerCursor::alpha);
}

void RVKAppleTVInput::OnGui() {
    PlayerCursor::Render();
}

void RVKAppleTVInput::ToggleCursorMode() {
    PlayerCursor::active = !*PlayerCursor::active;
    if (!*PlayerCursor::active) return;
    ResetFinPosition();
    // Opens ten times too large; `UpdateCursor` then shrinks it smoothly.
    PlayerCursor::size = kOpeningGrowth * cursorSize;
}

void RVKAppleTVInput::UpdateCursor() {
    // Comes first, because the steps below go by the flags that it sets.
    ReadFingerAndClick();
    const float glide = Clock::RealDelta() * kGlideRate;
    PlayerCursor::size = engine::Lerp(*PlayerCursor::size, Aim(RestingPoint()), glide);
    // The selection stays put while the click is held, so a drag keeps its starting point. A
    // collider selected here moves `finPosition` in the next frame, since `Aim` has already run.
    if (!cursorDown) {
        RefreshSelectedCollider();
        DetectSwipe();
    }
    PlayerCursor::position = engine::Lerp(*PlayerCursor::position, finPosition, glide);
    PlayerCursor::cursorDown = cursorDown;
}

void RVKAppleTVInput::ReadFingerAndClick() {
    // The flags still hold the last frame's state here, so each start is stored just once, as the
    // touch or the click begins. Updating the flags first would lose that moment.
    if (!touchDown && GetFingerDown()) localTouchStartPosition = GetFingerPosition();
    if (!cursorDown && GetCursorDown()) localCursorStartPosition = GetFingerPosition();
    touchDown = GetFingerDown();
    cursorDown = GetCursorDown();
}

Vec2 RVKAppleTVInput::RestingPoint() const {
    if (!selectedCollider) return ScreenCenter();
    return Vec2(ViewCamera().WorldToScreen({GetColliderPosition(selectedCollider), 0}));
}

// Sets `finPosition` and returns the size to grow or shrink to. Without a thumb the cursor goes to
// rest, with a thumb it is steered, and with a click as well it is dragged freely: a thumb that
// has moved 200 pixels since the click moves it 50.
float RVKAppleTVInput::Aim(Vec2 rest) {
    if (!touchDown) {
        finPosition = rest;
        return cursorSize;
    }
    if (!cursorDown) return Steer(rest);
    finPosition = PlayerCursor::ClampToScreen(rest + kThumbGain * (GetFingerPosition() - localCursorStartPosition));
    return kClickGrowth * cursorSize;
}

// Pulls the cursor away from its rest, quickly at first and then ever more stiffly. On a screen
// 1000 high the full reach is 200: a push of 400 pixels gives strength 0.5 and, with a cubic
// ease-out, a reach of 175. That is below the 180 needed to hop, while a push of 440 gets about
// 182 and hops.
float RVKAppleTVInput::Steer(Vec2 rest) {
    const Vec2 push = GetFingerPosition() - localTouchStartPosition;
    const Vec2 direction = engine::Normalized(push);
    const float strength = engine::Clamp01(kThumbGain * engine::Length(push) / maxCursorDistance());
    const float reach = CubicOut(0, maxCursorDistance(), strength);
    finPosition = PlayerCursor::ClampToScreen(rest + reach * direction);
    if (reach > kHopReach * maxCursorDistance()) {
        if (const Ref<Collider> next = FindNearestItemAtScreen(rest, direction)) {
            selectedCollider = next;
            // The next push is measured from here. Otherwise the same push would hop again in the
            // next frame.
            localTouchStartPosition = localCursorStartPosition = GetFingerPosition();
        }
    }
    return cursorSize * (1 + 2 * strength);
}

void RVKAppleTVInput::RefreshSelectedCollider() {
    if (TestColliderVisibility(selectedCollider)) return;
    // Limits how often a search runs while nothing visible is selected.
    if (Clock::RealNow() - lastColliderRefreshTime <= refreshColliderInterval) return;
    lastColliderRefreshTime = Clock::RealNow();
    selectedCollider = FindNearestItemAtScreen(*PlayerCursor::position);
}

void RVKAppleTVInput::ResetFinPosition() {
    bool stillInView = false;
    ForEachInView([&](const Ref<Collider>& collider) { stillInView |= collider == selectedCollider; });
    if (stillInView) return;
    selectedCollider = FindNearestItemAtScreen(*PlayerCursor::position);
    // Both are set, so the cursor appears at its rest instead of gliding there. The selection
    // above has to come first, as `RestingPoint` reads it.
    PlayerCursor::position = finPosition = RestingPoint();
}

Vec2 RVKAppleTVInput::GetColliderPosition(const Ref<Collider>& collider) {
    // Without a live collider, the centre of the view stands in.
    if (!collider || !collider->IsLive()) return ToWorld(ScreenCenter());
    const Ref<PlayerCursorTarget> target = collider->Get<PlayerCursorTarget>();
    return Vec2(target && target->IsEnabled() ? target->position() : collider->Bounds().Center());
}

bool RVKAppleTVInput::TestColliderVisibility(const Ref<Collider>& collider) {
    if (!collider || !collider->IsLive()) return false;
    const Ref<PlayerCursorTarget> target = collider->Get<PlayerCursorTarget>();
    const engine::Box view = ViewBox();
    // The point takes the view's middle z, so that x and y alone decide.
    return view.Contains({Vec2(target ? target->position() : collider->Bounds().Center()), view.Center().z});
}

bool RVKAppleTVInput::BoundsContainsPoint(const engine::Box& box, Vec2 point) {
    return point.x > box.min.x && point.x < box.max.x && point.y > box.min.y && point.y < box.max.y;
}

Ref<Collider> RVKAppleTVInput::FindNearestItemAtScreen(Vec2 screenPoint) const {
    return FindNearestItem(ToWorld(screenPoint));
}

Ref<Collider> RVKAppleTVInput::FindNearestItem(Vec2 origin) const {
    Ref<Collider> nearest;
    float leastDistance = engine::kInfinity;
    ForEachCandidate(selectedCollider, [&](const Ref<Collider>& collider, Vec2 point) {
        const float distance = engine::Distance(origin, point);
        // Of two equally near colliders, the first one visited stays.
        if (distance >= leastDistance) return;
        leastDistance = distance;
        nearest = collider;
    });
    return nearest;
}

Ref<Collider> RVKAppleTVInput::FindNearestItemAtScreen(Vec2 screenPoint, Vec2 direction) const {
    // The view's diagonal is the greatest distance, and a lower bound of 0 rules out everything
    // behind the direction.
    return FindNearestItem(ToWorld(screenPoint), direction, 0, engine::Length(ViewBox().Flat().Size()));
}

Ref<Collider> RVKAppleTVInput::FindNearestItem(Vec2 origin, Vec2 direction, float minAngle, float maxDistance) const {
    Ref<Collider> best;
    float bestScore = 0;
    ForEachCandidate(selectedCollider, [&](const Ref<Collider>& collider, Vec2 point) {
        const float cosine = engine::Dot(engine::Normalized(point - origin), direction);
        const float nearness = engine::Clamp01(1 - engine::Distance(origin, point) / maxDistance);
        // Direction counts for three quarters, nearness for one. A collider straight ahead at half
        // of `maxDistance` scores 0.125 + 0.75 = 0.875; one right beside the origin but square to
        // the direction gets about 0.25 + 0.375 = 0.625.
        const float score = engine::Mix(nearness, (1 + cosine) / 2, kDirectionWeight);
        // `minAngle` is compared as a cosine, so a greater value means a narrower cone.
        if (cosine < minAngle || score < bestScore) return;
        bestScore = score;
        best = collider;
    });
    return best;
}

void RVKAppleTVInput::DetectSwipe() {
    // Compares this frame's finger with the last call's to tell a swipe's start, middle and end
    // apart.
    const bool wasWatching = std::exchange(mouseDown, GetFingerDown());
    if (mouseDown && !wasWatching) {
        StartSwipe();
    } else if (mouseDown && Clock::RealDelta() > 0) {
        Swipe(GetFingerDelta() / Clock::RealDelta());
    } else if (!mouseDown && wasWatching) {
        StopSwipe();
    }
}

void RVKAppleTVInput::StartSwipe() {
    mouseDownTime = Clock::RealNow();
    // Keeps the last swipe's velocities out of this one's average.
    ClearSwipeBuffer();
}

void RVKAppleTVInput::StopSwipe() {
    const float held = Clock::RealNow() - mouseDownTime;
    // A touch that is too short or too long is no swipe and leaves the selection as it is.
    if (held < minSwipeDuration || held > maxSwipeDuration) return engine::Log::Info("Swipe Failed");

    const Vec2 velocity = SampleSwipeBuffer();
    engine::Log::Info("Swipe Finished");
    engine::Log::Info("timeHeld: {}, swipe magnitude: {}, swipe direction: ({:.1f}, {:.1f})", held,
                      engine::LengthSquared(velocity), velocity.x, velocity.y);
    if (engine::Length(velocity) > minSwipeMagnitude) OnSwipeDetected(velocity);
}

void RVKAppleTVInput::OnSwipeDetected(Vec2 direction) {
    const Ref<Collider> found = FindNearestItemAtScreen(*PlayerCursor::position, engine::Normalized(direction));
    // With nothing in that direction, the old selection stays.
    if (found) selectedCollider = found;
    engine::Log::Info("nearest item: {}", found ? found->Label() : "");
}

void RVKAppleTVInput::AddToSwipeBuffer(Vec2 velocity) {
    swipeBuffer[lastSwipeIndex] = velocity;
    // The index is that of the next slot to write; it wraps round, so the oldest velocity is
    // overwritten.
    lastSwipeIndex = (lastSwipeIndex + 1) % swipeBuffer.size();
}

Vec2 RVKAppleTVInput::SampleSwipeBuffer() const {
    return std::accumulate(swipeBuffer.begin(), swipeBuffer.end(), Vec2()) / static_cast<float>(swipeBuffer.size());
}

bool RVKAppleTVInput::GetFingerDown() {
    return !engine::Input::Touches().empty();
}

Vec2 RVKAppleTVInput::GetFingerPosition() {
    // Only the first touch counts, and without one the answer is zero.
    return GetFingerDown() ? engine::Input::Touches().front().position : Vec2();
}

Vec2 RVKAppleTVInput::GetFingerDelta() {
    return GetFingerDown() ? engine::Input::Touches().front().delta : Vec2();
}

bool RVKAppleTVInput::GetCursorModeDown() {
    return PlayerInput::Get().GetButtonDown(PlayerInput::CursorMode);
}

bool RVKAppleTVInput::GetCursorDown() {
    // Asks for held, not pressed; `ReadFingerAndClick` finds the start of the click itself.
    return PlayerInput::Get().IsHeld(PlayerInput::CursorClick);
}

float RVKAppleTVInput::maxCursorDistance() {
    return kReachPerScreenHeight * engine::Window::Size().y;
}

}  // namespace Ruvek
