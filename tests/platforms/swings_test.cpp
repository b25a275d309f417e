/*
 * Puts a swinging platform, and a controller that pulls a deck, through their moves one physics
 * step at a time. A test loads its deck, then moves it by the dog's walk or by pointer events
 * called straight on the component. SetUp has to load a main camera, since At turns world places
 * into the screen positions that pointers carry. At writes into the pointer it is given and
 * returns it, so a drag is one pointer moved along.
 */
#include "engine/render/camera.h"
#include "platforms/stepping_test.h"
#include "platforms/swings/swing_controller.h"
#include "platforms/swings/swing_platform.h"

namespace Ruvek {
namespace {

using engine::Vec2;

class SwingTest : public SteppingTest {
protected:
    void SetUp() override {
        SteppingTest::SetUp();
        Load("{name: Camera, tag: MainCamera, position: [0, 0, -10], components: {Camera: {}}}");
    }

    void LoadSwing(std::string_view fields) {
        swing = LoadDeck<SwingPlatform>(
            fmt::format("Body: {{mass: 0.01}}, SwingPlatform: {{jointTransform: /Above, walkForce: 0.1, {}}}", fields));
    }

    engine::Pointer& At(Vec2 place, engine::Pointer& pointer) {
        pointer.position = Vec2(engine::Camera::Main()->WorldToScreen(engine::ToVec3(place)));
        return pointer;
    }
    engine::Pointer& Round(float degrees) { return At(Vec2(0, 1) + engine::Direction(degrees), finger); }

    engine::Ref<SwingPlatform> swing;
    engine::Pointer finger{0};
    engine::Pointer second{1};
};

TEST_F(SwingTest, ItHangsStillUntilADogWalksOnItAndStopsDeadAtALimit) {
    LoadSwing("limitAngle: true, minAngle: -93, maxAngle: 0");
    Spawn();
    EXPECT_THAT(swing->position(), IsNear(Vec2()));
    HoldUntil(1, [&] { return swing->swingRotation == engine::ToRadians(-93); });
    EXPECT_EQ(swing->angularVelocity, 0);
}

TEST_F(SwingTest, AFingerTakesItRoundWithoutASpinAndTheFullTurnIsToldOnce) {
    LoadSwing("rotate: true, onTrigger360: {call: Tally.Note, with: round}");
    swing->OnPointerDown(Round(40));
    // Another finger's press and release must neither take over the drag nor end it.
    swing->OnPointerDown(At({5, 5}, second));
    swing->OnPointerUp(second);
    // 810 degrees are two and a quarter turns, so the offset (0, -1) from the pivot at (0, 1) ends
    // as (1, 0) and the swing at (1, 1). The rotation must add up past 360, yet only one full turn
    // is told.
    for (float degrees = 40; degrees <= 40 + 810; degrees += 3) {
        swing->OnDrag(Round(degrees));
        Step();
        ASSERT_LT(std::abs(swing->masterRigidBody->AngularVelocity()), 200);
    }
    Step(100);
    EXPECT_THAT(swing->position(), IsNear(Vec2(1, 1)));
    EXPECT_NEAR(swing->rotation(), 810, 0.1f);
    EXPECT_EQ(Tally::Take(), "round");

    // Locked in mid-drag, it still hears the release.
    swing->moveable = false;
    swing->OnPointerUp(finger);
    HoldUntil(0, [&] { return swing->positionY() < 0.1f; });
}

TEST_F(SwingTest, AControllerAddsItsCappedPullOrElseTheRidersWalk) {
    const auto controller = LoadDeck<SwingController>(
        "OneWayPlatform: {preserveVelocity: 1}, SwingController: {platform: ., force: [2, 0], clampForce: 0.5}");
    controller->OnBeginDrag(At({3, 4}, finger));
    static_cast<engine::Component&>(*controller).OnFrame();
    Step();
    // The finger at (3, 4) is 5 away, so 0.6 of the cap of 0.5 falls on x: 0.3.
    EXPECT_THAT(deck->velocity(), IsNear(Vec2(0.3f, 0)));
    controller->moveable = false;
    controller->OnEndDrag(finger);
    Spawn();
    EXPECT_THAT(deck->velocity(), IsNear(Vec2(0.3f, 0)));
    Hold(-1, 0.1f);
    EXPECT_LT(deck->velocity().x, -0.5f);
}

}  // namespace
}  // namespace Ruvek
