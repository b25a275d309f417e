/*
 * Lets a pointer pull a cloud about, and swaps clouds for others when they touch or are split.
 * Pointer events record the press, OnFrame turns the followed pointer into `destinationPosition`,
 * and OnPhysicsStep glides the platform there. Two states matter: `_pointerID` is set only by a
 * press on this very cloud and allows the glide, while `currentPointerEventData` can also be
 * inherited from a merged or split cloud and only steers the destination. The swap itself is done
 * by `crafting`; afterwards this cloud hands its bounds, input type and pointers on to the new
 * ones.
 */
#include "platforms/clouds/cloud_controller.h"

#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "hero/camera/camera_controller.h"
#include "hero/input/player_input.h"
#include "hero/input/touch_2d_raycaster.h"
#include "platforms/bounds/abstract_movement_bounds.h"
#include "platforms/clouds/crafting.h"
#include "platforms/one_way_platform.h"
#include "services/achievements/achievement_manager.h"

namespace Ruvek {
namespace {

using engine::MouseButton;
using engine::Ref;
using engine::Vec2;

/// The share of the view in which a cloud follows its pointer.
constexpr float kReach = 0.9f;
/// How quickly it closes on its destination, empty and ridden.
constexpr float kGlideRate = 10;
constexpr float kRiddenGlideRate = 5;
constexpr float kPinchDistance = 0.25f;
/// How far to either side the parts of a split are set.
constexpr float kPartOffset = 0.5f;
constexpr float kRideStatisticShare = 0.05f;

struct Milestone {
    float distance;
    std::string_view achievement;
};
// Must run from the longest distance down, because CountRide reports the first one reached and
// stops. A total of 60 passes over 200 and reports the one for 50.
constexpr std::array kRideMilestones = {Milestone{200, AchievementsConstants::EXPERTCLOUDRIDER},
                                        Milestone{50, AchievementsConstants::MASTERCLOUDRIDER},
                                        Milestone{20, AchievementsConstants::CLOUDRIDER}};

void CountRide(float distance) {
    const float total = SaveManager::AddCloudDistance(kRideStatisticShare * distance);
    for (const Milestone& milestone : kRideMilestones) {
        if (total >= milestone.distance) return AchievementManager::ReportAchievement(milestone.achievement);
    }
}

bool IsAnythingPressed() {
    const auto held = [](MouseButton button) { return engine::Input::Mouse(button).held; };
    return !engine::Input::Touches().empty() || held(MouseButton::Left) || held(MouseButton::Right) ||
           held(MouseButton::Middle) || PlayerInput::Get().IsHeld(PlayerInput::CursorClick);
}

}  // namespace

RUVEK_REGISTER(CloudController);
RUVEK_REGISTER(CloudManager);

void CloudController::Describe(engine::Type<CloudController>& type) {
    type.Base<ICraftable>()
        .Field("bounds", &CloudController::bounds)
        .Field("triggerCollider", &CloudController::triggerCollider)
        .Field("platform", &CloudController::platform)
        .Field("moveable", &CloudController::moveable)
        .Field("speed", &CloudController::speed)
        .Field("canTriggerEnter", &CloudController::canTriggerEnter)
        .Field("canTriggerExit", &CloudController::canTriggerExit)
        .Field("useDragOffsetOnMobile", &CloudController::useDragOffsetOnMobile)
        .Field("dragOffset", &CloudController::dragOffset)
        .Operation("Merge", &CloudController::Merge)
        .Operation("Split", &CloudController::Split)
        .Operation("changeBounds", &CloudController::changeBounds);
}

void CloudController::Merge(ICraftable& otherCraftable) {
    if (!crafting) return;
    // Cleared before the swap, so that no overlap during it can start another merge from this
    // cloud.
    canTriggerEnter = canTriggerExit = false;
    const auto product = crafting->Merge(*this, otherCraftable).As<CloudController>();
    if (!product) return;

    HandDown(*product, (GetNode().Position2D() + otherCraftable.GetNode().Position2D()) / 2.f);
    if (product->triggerCollider) product->triggerCollider->SetEnabled(true);
    // The product gets the pointer but no `_pointerID`, so it does not glide until it is pressed
    // itself.
    product->currentPointerEventData = currentPointerEventData;
}

void CloudController::Split(bool pinchGesture) {
    if (!crafting) return;
    std::array<Ref<ICraftable>, 2> parts;
    const Vec2 center(crafting->Split(*this, parts[0], parts[1]));
    for (const int index : {0, 1}) {
        if (const auto part = parts[index].As<CloudController>()) SetUpPart(*part, index, center, pinchGesture);
    }
}

bool CloudController::StandindOnPlatform() const {
    return platform && platform->occupied();
}

int CloudController::pointerID() const {
    return currentPointerEventData ? currentPointerEventData->id : engine::Pointer::kNoId;
}

void CloudController::OnPointerDown(const engine::Pointer& pointer) {
    // Listed even if another pointer already holds the cloud, since IsPulledApart needs both
    // fingers.
    if (!touches.Contains(pointer)) touches.push_back(pointer);
    if (IsHeld()) return;

    _pointerID = pointer.id;
    currentPointerEventData = pointer;
    startDragTransformPosition = GetNode().Position2D();
    // It may have been let go on its way somewhere, and must not set off there again.
    destinationPosition = startDragTransformPosition;
    startWorldPosition = InWorld(pointer.pressPosition);
    moveFingerPosition = pointer.position;
    if (bounds) bounds->ShowBounds();
    // CountTap stands first so that it runs for presses of the other buttons too and keeps the
    // time of the last press up to date.
    if (CountTap() || !pointer.IsPrimary()) Split(false);
}

void CloudController::OnPointerUp(const engine::Pointer& pointer) {
    touches.Remove(pointer);
    if (!IsHeld()) return;
    _pointerID = engine::Pointer::kNoId;
    ForgetPointer();
}

void CloudController::OnOverlapBegin(engine::Collider& other) {
    if (const auto cloud = CloudOf(other); cloud && canTriggerEnter) Merge(*cloud);
}

void CloudController::OnOverlapEnd(engine::Collider& other) {
    if (!canTriggerExit || !CloudOf(other)) return;
    // The parts of a pinch start on top of each other with merging off; the first cloud left
    // behind turns it on again.
    canTriggerEnter = true;
    canTriggerExit = false;
}

void CloudController::OnWake() {
    if (platform) platform->SetPosition(GetNode().Position2D());
    currentInputType = *RVKInput::latestType;
    // The input type matters only for the lift in DragTarget, so without that offset there is
    // nothing to listen for.
    if (useDragOffsetOnMobile) SceneManager::OnInputEnabled->Listen(this, &CloudController::OnInputEnabled);
}

void CloudController::OnEnable() {
    Vec2 place = GetNode().Position2D();
    // A drag of no length fetches a valid place: an area answers with the nearest point inside or
    // on its edge, a spline with the place it keeps, wherever the node was.
    if (bounds) place = bounds->MovePoint(place, place);
    lastUpdatePosition = destinationPosition = place;
    GetNode().SetPosition(engine::ToVec3(place));
}

void CloudController::OnDisable() {
    _pointerID = engine::Pointer::kNoId;
    clickCounts = 0;
}

void CloudController::OnFrame() {
    // A cloud that was made under a finger never hears of that finger's release.
    if (!IsAnythingPressed()) {
        ForgetPointer();
        touches.clear();
    }
    if (currentPointerEventData) FollowPointer();
    if (IsPulledApart()) Split(true);
    // Comes last, so that the next frame's FollowPointer measures from where the platform was at
    // the end of this one.
    if (platform) lastUpdatePosition = platform->position();
}

void CloudController::OnPhysicsStep() {
    if (!IsHeld()) return;
    const float share = (StandindOnPlatform() ? kRiddenGlideRate : kGlideRate) * engine::Clock::kPhysicsStep;
    const Vec2 place = platform->position();
    // Covers a share of the remaining way, so the cloud slows down as it arrives; `speed` caps the
    // step when the destination is far off.
    platform->SetPosition(place + engine::Limited((destinationPosition - place) * share, speed));
}

void CloudController::OnInputEnabled(const Ref<RVKCharacterController>& /*hero*/, const Ref<RVKInput>& source) {
    if (source) currentInputType = source->type;
}

bool CloudController::CountTap() {
    const float now = engine::Clock::RealNow();
    // The gap is taken between neighbouring presses, not from the first. After a long pause,
    // presses at 10.0, 10.2 and 10.6 count 1, 2 and 1.
    clickCounts = now - std::exchange(lastTapTime, now) < minDoubleTapTime ? clickCounts + 1 : 1;
    return clickCounts > 1;
}

void CloudController::ForgetPointer() {
    currentPointerEventData = nullptr;
    if (bounds) bounds->HideBounds();
}

void CloudController::FollowPointer() {
    if (moveable) moveFingerPosition = currentPointerEventData->position;
    const Vec2 target = DragTarget();
    if (StandindOnPlatform()) CountRide(engine::Distance(target, lastUpdatePosition));
    // Leaving early also spares the bounds a call, which matters for a spline, whose place moves
    // with each one. It slides by the gap between the two points passed below.
    if (engine::NearlyEqual(target, lastUpdatePosition)) return;
    destinationPosition = bounds ? bounds->MovePoint(lastUpdatePosition, target) : target;
}

// Adds the finger's way since the press to the cloud's position at the press, so the cloud keeps
// its place under the finger. A cloud at (2,1), pressed at (2.5,1) with the finger now at (4.5,2),
// goes to (4,2), or (4,2.5) with the default lift.
Vec2 CloudController::DragTarget() const {
    const engine::Rect view = CameraController::instance()->frustumBounds().Flat();
    // The finger is limited, not the cloud: in a view 20 wide around 0 it counts from -9 to 9.
    const Vec2 finger =
        engine::Rect::FromCenter(view.Center(), view.Size() * kReach).Nearest(InWorld(moveFingerPosition));
    const bool lifted = useDragOffsetOnMobile && currentInputType == RVKInputType::TOUCH;
    return startDragTransformPosition + (finger - startWorldPosition) + (lifted ? dragOffset : Vec2());
}

Vec2 CloudController::InWorld(Vec2 screenPoint) const {
    return Vec2(Touch2DRaycaster::ScreenToWorld(screenPoint, GetNode()));
}

// Compares how far apart the fingers are with how far apart they were when pressed. Fingers set
// down 1 unit apart split the cloud at 1.25; a third finger rules it out.
bool CloudController::IsPulledApart() const {
    if (touches.Count() != 2) return false;
    const float atPress = engine::Distance(InWorld(touches[0]->pressPosition), InWorld(touches[1]->pressPosition));
    const float now = engine::Distance(InWorld(touches[0]->position), InWorld(touches[1]->position));
    return now - atPress >= kPinchDistance;
}

Ref<CloudController> CloudController::CloudOf(const engine::Collider& other) const {
    const auto cloud = other.GetOnBody<CloudController>();
    // One that has merged with a third in this very step is still there, but inactive.
    return cloud && cloud != this && cloud->GetNode().IsActive() ? cloud : nullptr;
}

void CloudController::HandDown(CloudController& heir, Vec2 place) const {
    heir.bounds = bounds;
    heir.currentInputType = currentInputType;
    heir.destinationPosition = place;
    if (heir.platform) heir.platform->Teleport(place);
}

// After a pinch each part gets the finger of its own index, and the bounds stay visible until a
// part forgets its pointer. Otherwise the parts lie at both sides, for a center of (3,2) at
// (2.5,2) and (3.5,2), and follow no pointer, so the bounds are hidden here.
void CloudController::SetUpPart(CloudController& part, int index, Vec2 center, bool pinchGesture) const {
    if (pinchGesture) {
        HandDown(part, center);
        part.canTriggerEnter = false;
        part.canTriggerExit = true;
        if (touches.HasIndex(index)) part.currentPointerEventData = touches[index];
    } else {
        HandDown(part, center + Vec2(index == 0 ? -kPartOffset : kPartOffset, 0));
        if (bounds) bounds->HideBounds();
    }
}

}  // namespace Ruvek
