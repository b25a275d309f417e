#pragma once

#include <array>

#include "engine/math/rect.h"
#include "hero/input/player_cursor.h"
#include "hero/input/rvk_input.h"

namespace engine {
class Collider;
}

namespace Ruvek {

/// A television remote. It drives the dog like a pad until "Cursor Mode" hands its touch surface the virtual cursor,
/// which rests on one touch collider at a time and hops to the next on a long push or a swipe.
class RVKAppleTVInput : public RVKInput {
public:
    static void Describe(engine::Type<RVKAppleTVInput>& type);

    /// The activated source, if any.
    inline static engine::Static<engine::Ref<RVKAppleTVInput>> instance;

    // Settings of the box's own remote driver, which this edition does not have.
    static bool AppleTVRemoteTouchesEnabled() { return false; }
    static bool AppleTVReportAbsoluteDpadValues() { return false; }
    static bool AppleTVAllowRemoteRotation() { return false; }
    static bool AppleTVAllowExitToHome() { return false; }
    static void SetAppleTVRemoteTouchesEnabled(bool /*on*/) {}
    static void SetAppleTVReportAbsoluteDpadValues(bool /*on*/) {}
    static void SetAppleTVAllowRemoteRotation(bool /*on*/) {}
    static void SetAppleTVAllowExitToHome(bool /*on*/) {}

    static float QuadraticOut(float start, float end, float t) { return start - end * t * (t - 2); }
    static float CubicOut(float start, float end, float t) { return end * ((t - 1) * (t - 1) * (t - 1) + 1) + start; }

    /// Where the cursor rests on a collider, in the world; the middle of the view for none.
    static engine::Vec2 GetColliderPosition(const engine::Ref<engine::Collider>& collider);
    static bool TestColliderVisibility(const engine::Ref<engine::Collider>& collider);
    /// In x and y, and without the edges.
    static bool BoundsContainsPoint(const engine::Box& box, engine::Vec2 point);

    void Activate() override;
    void Deactivate() override;

    // These look at the touch colliders in view, all but the selected one.
    engine::Ref<engine::Collider> FindNearestItemAtScreen(engine::Vec2 screenPoint) const;
    engine::Ref<engine::Collider> FindNearestItem(engine::Vec2 origin) const;
    /// `direction` has length 1, and counts three times as much as nearness.
    engine::Ref<engine::Collider> FindNearestItemAtScreen(engine::Vec2 screenPoint, engine::Vec2 direction) const;
    /// `minAngle` is the least cosine between `direction` and the way to a collider.
    engine::Ref<engine::Collider> FindNearestItem(engine::Vec2 origin, engine::Vec2 direction, float minAngle,
                                                  float maxDistance) const;

    /// Replaces a selection that went out of sight, but not more often than `refreshColliderInterval`.
    void RefreshSelectedCollider();
    /// Keeps a selection that is still in view; otherwise puts the cursor on the nearest collider at once.
    void ResetFinPosition();

    engine::Ref<engine::Collider> selectedCollider;

private:
    static constexpr float cursorSize = PlayerCursor::kRestingSize;
    static constexpr float refreshColliderInterval = 0.5f;
    /// In pixels a second.
    static constexpr float minSwipeMagnitude = 10;
    static constexpr float minSwipeDuration = 0.01f;
    static constexpr float maxSwipeDuration = 0.3f;

    static bool GetFingerDown();
    static engine::Vec2 GetFingerPosition();
    static engine::Vec2 GetFingerDelta();
    static bool GetCursorModeDown();
    static bool GetCursorDown();
    /// How far a push can lead the cursor from where it rests, in pixels.
    static float maxCursorDistance();

    void OnStart() override;
    void OnFrame() override;
    void OnGui() override;

    void ToggleCursorMode();
    void UpdateCursor();
    void ReadFingerAndClick();
    engine::Vec2 RestingPoint() const;
    /// Sets where the cursor is heading, and gives the size it should take on.
    float Aim(engine::Vec2 rest);
    float Steer(engine::Vec2 rest);

    void DetectSwipe();
    void StartSwipe();
    void Swipe(engine::Vec2 velocity) { AddToSwipeBuffer(velocity); }
    void StopSwipe();
    void OnSwipeDetected(engine::Vec2 direction);
    void ClearSwipeBuffer() { swipeBuffer = {}; }
    void AddToSwipeBuffer(engine::Vec2 velocity);
    engine::Vec2 SampleSwipeBuffer() const;

    /// Where the cursor is heading, on the screen.
    engine::Vec2 finPosition;
    bool touchDown = false;
    bool cursorDown = false;
    engine::Vec2 localTouchStartPosition;
    engine::Vec2 localCursorStartPosition;
    float lastColliderRefreshTime = 0;

    /// A touch is being watched for a swipe, since `mouseDownTime`.
    bool mouseDown = false;
    float mouseDownTime = 0;
    std::array<engine::Vec2, 5> swipeBuffer;
    int lastSwipeIndex = 0;
};

}  // namespace Ruvek
