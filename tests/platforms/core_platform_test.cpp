/*
 * Checks how a platform turns requested places into velocities for its body, how it carries a
 * rider and what a teleport does differently. The fixture sets a raft with its top at y = 0 and
 * the hero on it at x = 1. A request takes effect in the next physics step, so the tests set one,
 * call Step() and then look at the result.
 */
#include "platforms/core_platform.h"

#include "hero/walking_test.h"

namespace Ruvek {
namespace {

using engine::Vec2;

class CorePlatformTest : public WalkingTest {
protected:
    void SetUp() override {
        WalkingTest::SetUp();
        // Makes each Step() last exactly one physics step; with another frame length the counts of
        // steps below would no longer hold.
        frame = engine::Clock::kPhysicsStep;
        platform = Load(R"(
name: Raft
layer: Ground
components: {CorePlatform: {}, RectCollider: {size: [4, 1], offset: [0, -0.5]}, Body: {motion: Kinematic}})")
                       ->Get<CorePlatform>();
        Spawn({1, 0.02f});
    }

    void Step() { HoldForAFrame(0); }

    engine::Ref<CorePlatform> platform;
};

TEST_F(CorePlatformTest, ARequestIsReachedInOneStepAndThenThePlatformStops) {
    platform->SetPositionX(-8);
    platform->SetPositionY(-9);
    platform->SetRotation(350);
    // A physics step lasts 0.02 seconds, so covering -8 in one step takes a speed of -8 / 0.02 =
    // -400.
    EXPECT_THAT(platform->velocity(), IsNear(Vec2(-400, -450)));
    platform->affectCharacters = false;
    // The first pass shows that the goal is reached, the second that the platform does not run on
    // past it.
    for (int i = 0; i < 2; ++i) {
        Step();
        EXPECT_THAT(platform->position(), IsNear(Vec2(-8, -9)));
        EXPECT_NEAR(platform->rotation(), 350, 1e-3);
    }
    EXPECT_EQ(platform->velocity(), Vec2());
}

TEST_F(CorePlatformTest, WithoutARequestItKeepsItsShareOfTheVelocity) {
    platform->preserveVelocity = 0.5f;
    platform->SetVelocity({8, 0});
    Step();
    Step();
    // Half is kept at each step: 8, then 4, then 2.
    EXPECT_EQ(platform->velocity(), Vec2(2, 0));
    platform->disableRigidBodyUpdate = true;
    Step();
    // With the update off the velocity is left alone; another halving would have made it 1.
    EXPECT_EQ(platform->velocity(), Vec2(2, 0));
}

TEST_F(CorePlatformTest, ATurningPlatformSwingsItsRiderAndTurnsItUnlessSimulated) {
    hero->Teleport({1, 0});
    platform->masterRigidBody->SetAngularVelocity(90);
    float turn = 0;
    // At 90 degrees a second the point (1, 0) gets to (0, 1) in one second. The result is the
    // straight way there, (-1, 1), and not the speed along the arc.
    EXPECT_THAT(platform->MoveCharacter(*hero, turn), IsNear(Vec2(-1, 1)));
    EXPECT_EQ(turn, 90);
    platform->simulate = true;
    EXPECT_THAT(platform->MoveCharacter(*hero, turn), IsNear(Vec2(-1, 1)));
    // A simulated platform still moves its rider along but no longer turns it.
    EXPECT_EQ(turn, 0);
    platform->affectCharacters = false;
    EXPECT_EQ(platform->MoveCharacter(*hero, turn), Vec2());
}

TEST_F(CorePlatformTest, ASimulatedPlatformCarriesByTheMotionItMadeWhichATeleportIsNot) {
    platform->simulate = true;
    platform->SetPosition({0.5f, 0});
    Step();
    Step();
    // The rider stood at 1 and the platform moved by 0.5.
    EXPECT_NEAR(hero->position().x, 1.5f, 1e-3);

    platform->Teleport({1.5f, 0});
    Hold(0, 0.2f);
    // By default a teleport takes the rider along by the same distance: 1.5 + 1 = 2.5. With false,
    // as below, the platform goes alone.
    EXPECT_NEAR(hero->position().x, 2.5f, 1e-3);
    platform->Teleport({2, 0}, false);
    Hold(0, 0.2f);
    EXPECT_NEAR(hero->position().x, 2.5f, 1e-3);
    EXPECT_EQ(platform->position(), Vec2(2, 0));
}

TEST_F(CorePlatformTest, InterpolationComesBackAfterTeleportsThatOverlapOrAreCutShort) {
    const auto body = platform->masterRigidBody;
    platform->Teleport({1, 0});
    Step();
    // Falls into the time in which the first teleport still keeps interpolation off. The end of
    // that first wait must not switch it on early, so it is off for two more frames and back after
    // the third.
    platform->Teleport({2, 0});
    RunFrames(2);
    EXPECT_FALSE(body->interpolated);
    RunFrames();
    EXPECT_TRUE(body->interpolated);

    platform->Teleport({3, 0});
    // Cuts the wait short. Without a reset the body would stay without interpolation for good.
    platform->GetNode().SetActive(false);
    platform->GetNode().SetActive(true);
    EXPECT_TRUE(body->interpolated);
}

TEST_F(CorePlatformTest, WithoutABodyItPlacesItsNodeAndIgnoresTeleports) {
    const auto bare = Load("{name: Bare, position: [0, 0, 3], components: {OneWayPlatform: {}}}")->Get<CorePlatform>();
    bare->SetPositionY(2);
    bare->Teleport({9, 9});
    // The teleport left no trace. SetPositionY() kept the depth of 3, whereas SetPosition() below
    // puts it to 0.
    EXPECT_EQ(bare->GetNode().Position(), engine::Vec3(0, 2, 3));
    bare->SetPosition({4, 5});
    bare->SetRotation(30);
    EXPECT_EQ(bare->GetNode().Position(), engine::Vec3(4, 5, 0));
    EXPECT_FLOAT_EQ(bare->rotation(), 30);
}

TEST_F(CorePlatformTest, TheContentCheckRefusesASecondPlatformOnANode) {
    // A one-way platform is a platform too, and the plain one beside it would stop each move that it asked for.
    const auto pair = Load("{name: Pair, components: {OneWayPlatform: {}, CorePlatform: {}}}")->Get<CorePlatform>();
    EXPECT_ANY_THROW(pair->CheckContent());
    EXPECT_NO_THROW(platform->CheckContent());
}

}  // namespace
}  // namespace Ruvek
