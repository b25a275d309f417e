/*
 * Runs the camera rig through a stage and checks its place, zoom and view as the dog walks, enters
 * zones or sets off a shake. The rig carries several behaviours, and the active one moves the
 * camera. Normally it eases towards its goal over many frames, so tests either run for seconds or
 * call CameraController::ForceUpdate to get there at once. Stage overrides passed to LoadStage
 * switch off axes or change settings to single out one effect.
 */
#include "engine/math/splines/spline.h"
#include "engine/math/splines/uniform_spline.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "hero/camera/behaviours/camera_object_follow.h"
#include "hero/camera/behaviours/camera_shake_trigger.h"
#include "hero/camera/behaviours/camera_trajectory_follow.h"
#include "hero/camera/behaviours/camera_trigger.h"
#include "hero/camera/stage_test.h"
#include "support/allocations.h"

namespace Ruvek {
namespace {

using engine::Vec2;

class CameraFollowingTest : public StageTest {
protected:
    void Walk(float direction, float seconds) {
        // The input is given again before every frame, so the hero walks for as many frames as it
        // takes to reach the given seconds.
        for (float walked = 0; walked < seconds; walked += kFrame) {
            hero->MoveHorizontal(direction);
            RunFrames();
        }
    }
    // Positive when the camera is to the right of the dog, negative when it is to the left.
    float Lead() const { return CameraPlace().x - hero->GetNode().Position().x; }
    // Only sets the target, a new node named "Sight". The behaviour does not take over until the
    // test selects CameraMovementTypes::target. The doubled braces print as single ones.
    engine::Ref<CameraObjectFollow> AimAt(Vec2 place) {
        const auto follow = rig->Get<CameraObjectFollow>();
        follow->SetTarget(Load(fmt::format("{{name: Sight, position: [{}, {}]}}", place.x, place.y)));
        return follow;
    }
};

TEST_F(CameraFollowingTest, LooksAheadTheWayTheDogLastWalked) {
    LoadStage();
    Walk(1, 3);
    // The camera trails a walking dog, which leaves about half of the lead; it grows to the full
    // 1.8 once the dog stands.
    EXPECT_NEAR(Lead(), 0.9f, 0.3f);
    RunSeconds(2);
    EXPECT_NEAR(Lead(), 1.8f, 0.1f);
    Walk(-1, 3);
    EXPECT_NEAR(Lead(), -0.9f, 0.3f);
    EXPECT_EQ(rig->GetNode().Position().z, -10);

    // Counted right around a single late frame, so that nothing else in the scene can add
    // allocations.
    const std::size_t allocations = AllocationCount();
    rig->activeBehavior()->OnLateFrame();
    EXPECT_EQ(AllocationCount(), allocations);
}

TEST_F(CameraFollowingTest, AnAxisThatIsNotFollowedKeepsToThePathOrStaysPut) {
    LoadStage("[{name: Camera, position: [0, 3, -10], components: {CameraTrajectoryFollow: {moveAlongY: false}}}]");
    Walk(1, 1);
    EXPECT_FLOAT_EQ(CameraPlace().y, 3);

    rig->Get<CameraTrajectoryFollow>()->trajectory = NodeNamed("Camera path").Get<engine::Spline>();
    RunSeconds(0.5f);
    // Half a second covers half the way from 3 down to the path at 1.2, which is 2.1. ForceUpdate
    // then covers the rest at once.
    EXPECT_NEAR(CameraPlace().y, 2.1f, 0.05f);
    CameraController::ForceUpdate();
    EXPECT_NEAR(CameraPlace().y, 1.2f, 0.001f);
}

TEST_F(CameraFollowingTest, AStillDogsCameraKeepsToAPathThatMovesOrChangesShape) {
    LoadStage("[{name: Camera, position: [0, 3, -10], components: {CameraTrajectoryFollow: {moveAlongY: false}}}]");
    const auto path = NodeNamed("Camera path").Get<engine::UniformSpline>();
    rig->Get<CameraTrajectoryFollow>()->trajectory = path;
    CameraController::ForceUpdate();
    EXPECT_NEAR(CameraPlace().y, 1.2f, 0.001f);

    // The dog stays where it is, so a path point remembered for its place would be out of date
    // here. The node's shift of 1 adds to the path: 1.2 becomes 2.2, and the flat points at 0.5
    // give 1.5.
    path->GetNode().SetPosition(Vec2(0, 1));
    CameraController::ForceUpdate();
    EXPECT_NEAR(CameraPlace().y, 2.2f, 0.001f);

    path->SetPoints({{-20, 0.5f, 0}, {10, 0.5f, 0}, {20, 0.5f, 0}, {60, 0.5f, 0}});
    CameraController::ForceUpdate();
    EXPECT_NEAR(CameraPlace().y, 1.5f, 0.001f);
}

TEST_F(CameraFollowingTest, ASnapHoldsForThreeFramesAndReachesABehaviourThatTakesOverWithinThem) {
    LoadStage();
    AimAt({5, 5});
    CameraController::ForceUpdate();
    // Three frames use up the snap, so the behaviour chosen now has to ease from where the camera
    // is. In the second round only two pass, and the camera is at the target without another
    // frame.
    RunFrames(3);
    rig->SetActiveMovementType(CameraMovementTypes::target);
    EXPECT_LT(CameraPlace().x, 1);

    rig->ActivateDefaultBehaviour();
    CameraController::ForceUpdate();
    RunFrames(2);
    rig->SetActiveMovementType(CameraMovementTypes::target);
    EXPECT_THAT(CameraPlace(), IsNear(Vec2(5, 5)));

    // The camera still stands at 5 two frames after the target has moved, and sets off on the
    // third.
    NodeNamed("Sight").SetPosition(Vec2(9, 5));
    RunFrames(2);
    EXPECT_FLOAT_EQ(CameraPlace().x, 5);
    RunFrames();
    EXPECT_GT(CameraPlace().x, 5);
}

TEST_F(CameraFollowingTest, ZonesZoomAndPinTheCameraUntilTheDogLeaves) {
    LoadStage();
    PutHero({20, 0.02f});
    RunSeconds(4);
    // The zone's 0.75 divides the usual 2.8, giving about 3.73. Four seconds leave time for the
    // easing to settle.
    EXPECT_NEAR(rig->zoom(), 2.8f / 0.75f, 0.01f);
    EXPECT_NEAR(rig->paralaxCameraFar->fieldOfView, 80, 0.2f);
    EXPECT_FALSE(rig->Get<CameraTrajectoryFollow>()->IsEnabled());

    PutHero({28, 0.02f});
    RunSeconds(4);
    EXPECT_NEAR(rig->zoom(), 2.8f, 0.01f);
    // Here the camera stands level with the dog, without its usual lead; at 33 it goes to a fixed
    // place, (35, 2), instead.
    EXPECT_NEAR(CameraPlace().x, 28, 0.01f);

    PutHero({33, 0.02f});
    RunSeconds(4);
    EXPECT_THAT(CameraPlace(), IsWithin(0.01f, Vec2(35, 2)));
}

TEST_F(CameraFollowingTest, ATriggerForTheOtherViewDoesNothing) {
    LoadStage("[{name: Zoom zone, components: {CameraTrigger: {behaviour: JUST_ON_PC_VIEW}}}]");
    On<CameraTrigger>("Zoom zone")->Activate();
    EXPECT_TRUE(rig->Get<CameraTrajectoryFollow>()->active());
}

TEST_F(CameraFollowingTest, ZoomIsCorrectedForAWideRigAndAnnouncedOnce) {
    // The zoom of 1.6 is scaled by 1.5 / 1.2 to 2, so the rig should settle at 2.8 / 2 = 1.4.
    LoadStage(R"([{name: Camera, components: {
        CameraController: {defaultZoomMultiplier: 1.5},
        CameraObjectFollow: {targetIsPlayer: true, useMaxZoomMultiplier: true, maxZoomMultiplier: 1.2, zoom: 1.6,
                             onZoomFinishedTriggerUsed: true, onZoomFinished: {call: Tally.Note, with: there}}}}])");
    rig->SetActiveMovementType(CameraMovementTypes::target);
    RunSeconds(0.5f);
    // The zoom is still under way, so nothing is noted yet. After four more seconds there must be
    // one note and no second.
    EXPECT_EQ(Tally::Take(), "");
    RunSeconds(4);
    EXPECT_EQ(Tally::Take(), "there");
    EXPECT_NEAR(rig->zoom(), 1.4f, 0.01f);

    // The near camera's angle stays between 30 and 100 degrees, even for a zoom of 0 or of three
    // times the default.
    rig->SetZoom(0);
    EXPECT_NEAR(rig->paralaxCameraNear->fieldOfView, 30, 0.2f);
    rig->SetZoom(3 * rig->defaultZoom());
    EXPECT_EQ(rig->paralaxCameraNear->fieldOfView, 100);
}

TEST_F(CameraFollowingTest, TheViewBoxIncludesItsEdgesAndIgnoresDepth) {
    LoadStage();
    const engine::Vec3 corner = rig->frustumBounds().max;
    EXPECT_NEAR(corner.x - CameraPlace().x, 2.8f * 16 / 9, 0.001f);
    // This box touches the view only at its corner and lies 500 deeper, yet it counts. Moved out
    // by 0.01 it no longer does.
    EXPECT_TRUE(rig->CheckFrustum({corner + engine::Vec3(0, 0, 500), corner + 501.f}));
    EXPECT_FALSE(rig->CheckFrustum({corner + 0.01f, corner + 1.f}));
    EXPECT_FALSE(rig->CheckFrustum(NodeNamed("Pin zone"), engine::Box::FromCenter({}, engine::Vec3(1))));
}

TEST_F(CameraFollowingTest, ASecondRigDoesNotReplaceTheFirst) {
    LoadStage();
    Load("{from: camera/rig}");
    ExpectError("Camera Movement Controller should be singleton!!!");
    EXPECT_EQ(CameraController::instance(), rig);
}

TEST_F(CameraFollowingTest, AShakeRestsWhileTimeIsFrozenAndLeavesNoDriftHoweverItEnds) {
    // With both axes off the camera has no reason to move by itself, so any movement seen below is
    // the shake's.
    LoadStage("[{name: Camera, components: {CameraTrajectoryFollow: {moveAlongX: false, moveAlongY: false}}}]");
    const auto keepsMoving = [&] {
        const Vec2 before = CameraPlace();
        RunFrames(5);
        return CameraPlace() != before;
    };
    // A shake can run out, be switched off with its node or be destroyed with it. Each round loads
    // a new one, as the last may be gone.
    const std::function<void(engine::Node&)> endings[] = {
        [&](engine::Node&) { RunSeconds(0.5f); },
        [](engine::Node& node) { node.SetActive(false); },
        [](engine::Node& node) { engine::DestroyNow(engine::Ref<engine::Node>(node)); },
    };
    for (const auto& end : endings) {
        const auto shake = Load("{name: Quake, components: {CameraShakeTrigger: {}}}")->Get<CameraShakeTrigger>();
        shake->ShakeCamera();
        EXPECT_TRUE(keepsMoving());
        engine::Clock::SetScale(0);
        EXPECT_FALSE(keepsMoving());
        engine::Clock::SetScale(1);
        EXPECT_TRUE(keepsMoving());
        end(shake->GetNode());
        EXPECT_FALSE(keepsMoving());
    }
}

}  // namespace
}  // namespace Ruvek
