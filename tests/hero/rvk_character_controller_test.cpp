/*
 * Drives the hero's controller through small levels of floors, slopes, ferries and one-way
 * branches, and measures how it moves, what it touches and which input sources it has. A test
 * loads its ground, calls Spawn, then steps time with the Hold helpers while it steers with -1, 0
 * or 1. Hold returns the greatest height reached, which is how jumps are measured. The tests that
 * depend on smooth motion run at 30, 60 and 144 frames a second, the others at the fixture's own
 * rate. `frame` is the length of one step, so it has to be set before any time runs.
 */
#include "core/flow/scene_manager.h"
#include "engine/input/virtual_devices.h"
#include "engine/physics/circle_collider.h"
#include "engine/platform/device.h"
#include "hero/input/rvk_input.h"
#include "hero/walking_test.h"
#include "platforms/core_platform.h"
#include "support/allocations.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using testing::ElementsAre;

// What the comment in templates/hero/body.yaml promises to level designers.
constexpr float kWalkingSpeed = 2.8f;
constexpr float kJumpHeight = 1.3f;
constexpr float kJumpLength = 2.0f;

/// Drives its node's platform round an oval, on each of its axes as far as `reach` says.
struct OvalDriver : engine::Component {
    static void Describe(engine::Type<OvalDriver>& type) { type.Field("reach", &OvalDriver::reach); }
    void OnPhysicsStep() override {
        // The oval takes 120 steps a turn. Subtracting (1, 0) makes it start at the origin, so the
        // platform does not leap when the driver is enabled; x then runs between 0 and -2 times
        // the reach.
        angle += 3;
        Get<CorePlatform>()->SetPosition((engine::Direction(angle) - Vec2(1, 0)) * reach);
    }

    Vec2 reach;
    float angle = 0;
};
RUVEK_REGISTER(OvalDriver);

class HeroTest : public WalkingTest {
protected:
    /// A floor that turns into a slope at x = 1.
    void LoadSlope(float degrees) {
        // The slope is 12 long and ends in level ground: at 30 degrees its top is at about (11.4,
        // 6).
        const Vec2 top = Vec2(1, 0) + engine::Direction(degrees) * 12.f;
        Load(
            fmt::format("{{name: Hill, layer: Ground, components: {{PolygonCollider: {{paths: "
                        "[[[-9, 0], [1, 0], [{0}, {1}], [30, {1}], [30, -2], [-9, -2]]]}}}}}}",
                        top.x, top.y));
    }
    // The collider is shifted down by half its height, so the surface to stand on is at the node's
    // own y. The driver starts disabled to let the hero settle first.
    void LoadFerry(Vec2 reach) {
        Load(
            fmt::format("{{name: Ferry, layer: Ground, components: {{Body: {{motion: Kinematic}}, RectCollider: "
                        "{{size: [3, 1], offset: [0, -0.5]}}, CorePlatform: {{}}, OvalDriver: {{enabled: false, reach: "
                        "[{}, {}]}}}}}}",
                        reach.x, reach.y));
    }
    // The middle point puts a seam at x = 0.1, which a hero walking along the branch has to cross.
    void LoadBranch(float height) {
        Load(
            fmt::format("{{name: Branch, layer: OneWay, position: [0, {}], components: {{EdgeCollider: "
                        "{{points: [[-2, 0], [0.1, 0], [2, 0]]}}}}}}",
                        height));
    }
    // Keeps the order of the hero's list, which the tests compare too.
    std::vector<RVKInputType> SourceKinds() const {
        std::vector<RVKInputType> kinds;
        for (const auto& input : hero->rvkInput) kinds.push_back(input->type);
        return kinds;
    }
};

class HeroAtAnyFrameRate : public HeroTest, public testing::WithParamInterface<int> {
protected:
    // Set in the constructor so that SetUp and all helpers already run at the tested rate.
    HeroAtAnyFrameRate() { frame = 1.f / static_cast<float>(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Hero, HeroAtAnyFrameRate, testing::Values(30, 60, 144));

TEST_P(HeroAtAnyFrameRate, WalksEvenlyAtTopSpeedAndStopsDead) {
    LoadFloor();
    Spawn();
    Hold(1, 1.5f);
    for (int i = 0; i < 30; ++i) {
        // Measures the drawn node over single frames. An average over the half minute of steps
        // would hide a frame that stood still and one that moved twice as far.
        const float before = hero->GetNode().Position().x;
        HoldForAFrame(1);
        ASSERT_NEAR((hero->GetNode().Position().x - before) / frame, kWalkingSpeed, 0.02f);
    }
    Hold(0, 0.1f);
    const Vec2 rest = hero->position();
    Hold(0, 1);
    // Compared exactly, since even a slow creep would add up while the hero stands.
    EXPECT_EQ(hero->position(), rest);
    EXPECT_TRUE(hero->isGrounded());
}

TEST_P(HeroAtAnyFrameRate, JumpsAsHighAndFarAsPromised) {
    LoadFloor();
    Spawn();
    Hold(1, 1);
    hero->Jump();
    // Jump does not lift the hero at once, so the distance and time are counted from the first
    // moment off the ground. At 2.8 a second, 0.7 s in the air covers 1.96, close to the promised
    // 2.
    HoldUntil(1, [&] { return !hero->isGrounded(); });
    const Vec2 start = hero->position();
    float highest = 0;
    const float seconds = HoldUntil(1, [&] {
        highest = std::max(highest, hero->position().y);
        return hero->isGrounded();
    });
    EXPECT_NEAR(highest, kJumpHeight, 0.05f);
    EXPECT_NEAR(hero->position().x - start.x, kJumpLength, 0.12f);
    EXPECT_NEAR(seconds, 0.7f, 0.06f);
}

TEST_P(HeroAtAnyFrameRate, RidesAPlatformWithoutDriftOrJitter) {
    LoadFerry({2, 1.5f});
    Spawn({0.5f, 0.02f});
    const auto drawnOffset = [&] { return hero->GetNode().Position2D() - NodeNamed("Ferry").Position2D(); };
    // Taken while the ferry still stands, this is the offset that each later frame has to match.
    const Vec2 offset = drawnOffset();
    On<OvalDriver>("Ferry")->SetEnabled(true);
    float furthest = 0;
    // Ten seconds at each frame rate. The ferry reaches x = -4, which takes a hero that started at
    // 0.5 to about -3.5.
    for (int i = 0; i < 10 * GetParam(); ++i) {
        HoldForAFrame(0);
        furthest = std::min(furthest, hero->position().x);
        ASSERT_THAT(drawnOffset(), IsNear(offset)) << "frame " << i;
        ASSERT_TRUE(hero->isGrounded());
    }
    EXPECT_LT(furthest, -3);
}

TEST_P(HeroAtAnyFrameRate, ClimbsASlopeTurnedToItAndStaysWhereItStops) {
    LoadSlope(30);
    Spawn();
    Hold(1, 4);
    EXPECT_GT(hero->position().y, 3);
    EXPECT_NEAR(hero->rigidBody2D()->Rotation(), 30, 1);
    Hold(0, 0.2f);
    const Vec2 rest = hero->position();
    Hold(0, 1);
    EXPECT_THAT(hero->position(), IsWithin(0.03f, rest));

    // Walking downhill, the hero must keep to the slope; what counts is the longest single stretch
    // off the ground, not the sum.
    float longestFlight = 0;
    HoldUntil(-1, [&] {
        longestFlight = std::max(longestFlight, hero->CollisionState().ungroundedTime);
        return hero->position().x < 0;
    });
    EXPECT_LT(longestFlight, 0.2f) << "or it would be drawn falling on the way down";
}

TEST_F(HeroTest, CannotWalkUpBeyondItsLimit) {
    LoadSlope(60);
    Spawn();
    EXPECT_LT(Hold(1, 5), 0.6f);
}

TEST_F(HeroTest, WallsAndCeilingsStopIt) {
    LoadFloor();
    Load(R"(
- {name: Wall, layer: Ground, position: [2.5, 0], components: {RectCollider: {size: [1, 9]}}}
- {name: Roof, layer: Ground, position: [-3, 1.3], components: {RectCollider: {size: [4, 1]}}})");
    Spawn();
    Hold(1, 2);
    // The wall's near face is at x = 2, so the hero's centre stops 0.25 short of it.
    EXPECT_NEAR(hero->position().x, 1.75f, 0.02f);
    EXPECT_TRUE(hero->CollisionState().right);
    EXPECT_FALSE(hero->CollisionState().left);
    hero->Jump();
    EXPECT_NEAR(Hold(1, 1), kJumpHeight, 0.05f) << "a wall neither brakes nor holds it";
    EXPECT_TRUE(hero->isGrounded());

    // The roof's underside is at 0.8, well below a full jump. Touching it must end the jump at
    // once, not leave the hero pressed against it until its rise is spent.
    hero->Teleport({-3, 0.02f});
    hero->Jump();
    HoldUntil(0, [&] { return hero->CollisionState().above; });
    EXPECT_FALSE(hero->jumped());
    EXPECT_LT(Hold(0, 1), 0.3f);
}

TEST_F(HeroTest, PassesAOneWayPlatformFromBelowStandsOnItAndDropsThrough) {
    LoadFloor();
    LoadBranch(0.9f);
    Spawn();
    hero->Jump();
    EXPECT_NEAR(Hold(0, 1), kJumpHeight, 0.05f);
    // Half a second covers 1.4 units at most, so the hero crosses the seam but stays on the
    // branch, which ends at x = 2.
    Hold(1, 0.5f);
    EXPECT_NEAR(hero->position().y, 0.9f, kHover);

    // Fall is asked for again on each frame, as with a held key, until the hero is clear of the
    // branch.
    for (int i = 0; i < 20; ++i) {
        hero->Fall();
        HoldForAFrame(0);
    }
    Hold(0, 1);
    EXPECT_NEAR(hero->position().y, 0, kHover);
}

TEST_F(HeroTest, FallingFromHighUpDoesNotTakeItThroughAOneWayPlatform) {
    LoadBranch(0);
    // The long drop gives the hero a high speed, at which a step could carry it past a thin edge
    // without touching it.
    Spawn({0, 9}, 4);
    EXPECT_NEAR(hero->position().y, 0, kHover);
}

TEST_F(HeroTest, APressCountsALittleBeforeLandingAndALittleAfterALedge) {
    LoadFloor(0);
    Spawn({-1, 0.02f});
    // Rests on the floor for a second first, so that neither a jump nor a remembered press from
    // the previous case counts in this one.
    const auto jumpsAfterFalling = [&](Vec2 from, float direction, float secondsBeforePress) {
        hero->Teleport({-1, 0.02f});
        Hold(0, 1);
        hero->Teleport(from);
        HoldUntil(direction, [&] { return hero->CollisionState().ungroundedTime > secondsBeforePress; });
        hero->Jump();
        return RunUntil([&] { return hero->jumped(); }, 1);
    };
    // The first pair walks off the ledge: a press 0.05 s later still jumps, one at 0.18 s does
    // not. In the second pair the press comes about 0.11 s before landing, which is remembered,
    // and about 0.28 s before, which is forgotten.
    EXPECT_TRUE(jumpsAfterFalling({-1, 0.02f}, 1, 0.05f));
    EXPECT_FALSE(jumpsAfterFalling({-1, 0.02f}, 1, 0.18f));
    // A fall of two units takes 0.58 s.
    EXPECT_TRUE(jumpsAfterFalling({-5, 2}, 0, 0.47f));
    EXPECT_FALSE(jumpsAfterFalling({-5, 2}, 0, 0.3f));
}

TEST_F(HeroTest, HammeringJumpDoesNotGoHigher) {
    LoadFloor();
    Spawn();
    float highest = 0;
    for (int i = 0; i < 200; ++i) {
        hero->Jump();
        highest = std::max(highest, Hold(0, frame));
    }
    EXPECT_NEAR(highest, kJumpHeight, 0.08f);
}

TEST_F(HeroTest, ABounceStrengthensOnlyItsOwnJump) {
    LoadFloor();
    Spawn();
    hero->Jump(2);
    EXPECT_GT(Hold(0, 2), 2 * kJumpHeight);
    // The factor of 2 must be used up by now, or this plain jump would go too high as well.
    hero->Jump();
    EXPECT_NEAR(Hold(0, 1), kJumpHeight, 0.08f);
}

TEST_F(HeroTest, KnowsWhichSideOfItIsOverALedge) {
    LoadFloor(0);
    Spawn({0.06f, 0.02f});
    const auto state = hero->CollisionState();
    EXPECT_TRUE(state.standindOnLeftSide && state.standingOnCenter && !state.standindOnRightSide) << state.ToString();
}

TEST_F(HeroTest, PushesAndForcesLastOneStepAndItsOwnTimeScaleSlowsIt) {
    // With a frame as long as a physics step, each HoldForAFrame shows the movement of one step.
    frame = engine::Clock::kPhysicsStep;
    // There is no floor, and two seconds of falling bring the hero to a steady 0.1 a step, from
    // which sideways effects can be told apart.
    Spawn({}, 2);
    const auto stepMoves = [&] {
        const Vec2 before = hero->position();
        HoldForAFrame(0);
        return hero->position() - before;
    };
    EXPECT_THAT(stepMoves(), IsNear(Vec2(0, -0.1f)));
    hero->Push({1, 0});
    EXPECT_THAT(stepMoves(), IsNear(Vec2(1, -0.1f)));
    // The push was gone after one step, while the force fades: 0.2 in the first step, then nine
    // tenths of it, 0.18.
    hero->AddForce({10, 0});
    EXPECT_THAT(stepMoves(), IsNear(Vec2(0.2f, -0.1f)));
    EXPECT_THAT(stepMoves(), IsNear(Vec2(0.18f, -0.1f)));

    hero->timeScale = 0.1f;
    // Two seconds let the rest of the force die away. The fall is then a tenth of 0.1, so the time
    // scale slows the steady speed too.
    Hold(0, 2);
    EXPECT_THAT(stepMoves(), IsNear(Vec2(0, -0.01f)));
    hero->simulate = false;
    EXPECT_EQ(stepMoves(), Vec2());
}

TEST_F(HeroTest, UnderUpwardGravityItStandsOnTheCeilingWithMirroredControls) {
    // Gravity points up before the hero spawns below the floor, so it lands on the underside.
    // Upside down, right leads to negative x and a jump leads down.
    engine::Physics::SetGravity({0, 20});
    LoadFloor();
    Spawn({0, -3}, 2);
    EXPECT_TRUE(hero->isGrounded());
    EXPECT_NEAR(std::abs(hero->rigidBody2D()->Rotation()), 180, 1);
    Hold(1, 1);
    EXPECT_LT(hero->position().x, -2);
    hero->Jump();
    Hold(0, 0.3f);
    EXPECT_LT(hero->position().y, -3);
}

TEST_F(HeroTest, AHeroThatNeverWokeIsResetUpright) {
    // The node is loaded inactive, so both calls have to work on a hero whose start-up has not
    // run, and the 40 degree turn must be gone afterwards.
    hero = Load("{from: hero/body, active: false, rotation: 40}")->Get<RVKCharacterController>();
    hero->ResetRotation();
    hero->Teleport({3, 4});
    EXPECT_THAT(hero->GetNode().Up(), IsNear(engine::Vec3(0, 1, 0)));
    EXPECT_EQ(hero->GetNode().Position2D(), Vec2(3, 4));
}

TEST_F(HeroTest, EntersAPlatformOnceAndLeavesItByJumpingOrDying) {
    LoadFerry({});
    const auto ferry = On<CorePlatform>("Ferry");
    ferry->onCharacterEnter.Listen(nullptr, [](auto&) { Tally::Note("enter"); });
    ferry->onCharacterExit.Listen(nullptr, [](auto&) { Tally::Note("exit"); });
    Spawn();
    EXPECT_EQ(Tally::Take(), "enter");
    hero->Jump();
    Hold(0, 1);
    // The first Take emptied the notes, so these are the leaving and the landing of this one jump.
    EXPECT_EQ(Tally::Take(), "exit enter");
    EXPECT_EQ(SceneManager::GetPlayer(), hero);

    // Destroying the hero must count as leaving, or the ferry would stay occupied by a hero that
    // no longer exists.
    engine::DestroyNow(hero->GetNode());
    EXPECT_EQ(Tally::Take(), "exit");
    EXPECT_FALSE(ferry->occupied());
    EXPECT_THAT(SceneManager::GetPlayers(), testing::IsEmpty());
}

TEST_F(HeroTest, StandsOnEachPlatformOfANodeThatCarriesTwo) {
    LoadFerry({});
    const engine::Ref<CorePlatform> second = NodeNamed("Ferry").Add<CorePlatform>();
    Spawn();
    EXPECT_TRUE(On<CorePlatform>("Ferry")->occupied());
    EXPECT_TRUE(second->occupied());
}

TEST_F(HeroTest, FallsWhenItsPlatformIsDestroyed) {
    LoadFerry({});
    Spawn();
    // The hero is standing on the ferry at this moment, so it has to let go of a platform that
    // vanishes under it.
    engine::DestroyNow(NodeNamed("Ferry"));
    Hold(0, 1);
    EXPECT_LT(hero->position().y, -1);
}

TEST_F(HeroTest, EachKindOfZoneSeesJustOneOfItsCollidersAndAgainAfterARespawn) {
    LoadFloor();
    for (const char* layer : {"Trigger", "Kill", "Default", "TouchColliders"}) {
        Load(
            fmt::format("{{name: {0}, layer: {0}, components: {{CircleCollider: {{trigger: true}}, CollisionTrigger: "
                        "{{onTriggerEnter: {{call: Tally.Note, with: {0}}}}}}}}}",
                        layer));
    }
    Spawn();
    // A name noted twice would mean that two of the hero's colliders met the same zone. The touch
    // layer must not react at all.
    EXPECT_EQ(Tally::Take(), "Trigger Kill Default");
    // Switching the triggers off and on makes the hero enter the Trigger and Kill zones anew, but
    // not the Default one.
    hero->DisableAllTriggers();
    hero->EnableAllTriggers();
    Hold(0, 0.1f);
    EXPECT_EQ(Tally::Take(), "Trigger Kill");
}

TEST_F(HeroTest, ItsStepsAllocateNothing) {
    LoadFerry({0.5f, 0.2f});
    LoadBranch(0.8f);
    Spawn();
    On<OvalDriver>("Ferry")->SetEnabled(true);
    const auto play = [&] {
        for (const float direction : {1.f, -1.f}) {
            hero->Jump();
            Hold(0, 1);
            Hold(direction, 0.3f);
            for (int i = 0; i < 20; ++i) {
                hero->Fall();
                HoldForAFrame(0);
            }
            Hold(0, 1);
        }
    };
    // The first round may allocate, for instance while containers grow to their size. The second
    // makes the same moves and must get by with what is there.
    play();
    const std::size_t before = AllocationCount();
    play();
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_TRUE(On<CorePlatform>("Ferry")->occupied());
}

TEST_F(HeroTest, PicksItsSourcesByTheDevice) {
    Spawn();
    EXPECT_THAT(SourceKinds(), ElementsAre(RVKInputType::TOUCH, RVKInputType::KEYBOARD));
    engine::Device::Current().platform = engine::Platform::Android;
    // A changed platform is taken up when the sources are asked for again.
    hero->UpdatePlayerInput();
    EXPECT_THAT(SourceKinds(), ElementsAre(RVKInputType::TOUCH));
    engine::Device::Current().platform = engine::Platform::TvOS;
    hero->UpdatePlayerInput();
    EXPECT_THAT(SourceKinds(), ElementsAre(RVKInputType::TOUCH, RVKInputType::APPLE_TV));
    // After a frame the replaced sources must be gone from the node, leaving just the two in use.
    RunFrames();
    EXPECT_EQ(hero->GetNode().GetAll<RVKInput>().Count(), 2);
}

TEST_F(HeroTest, APadComingOrGoingDoesNotHandOverControl) {
    Spawn();
    hero->EnablePlayerInput(false);
    {
        const engine::VirtualPad pad;
        // The pad's arrival swaps the sources by itself but leaves control off; the explicit
        // update is what turns it on. Unplugging the pad swaps them back and leaves control on.
        RunFrames(2);
        EXPECT_THAT(SourceKinds(), ElementsAre(RVKInputType::GAME_PAD));
        EXPECT_FALSE(hero->inputControled());
        hero->UpdatePlayerInput();
        EXPECT_TRUE(hero->inputControled()) << "asking for new sources does";
    }
    RunFrames(2);
    EXPECT_THAT(SourceKinds(), ElementsAre(RVKInputType::TOUCH, RVKInputType::KEYBOARD));
    EXPECT_TRUE(hero->inputControled());
}

}  // namespace
}  // namespace Ruvek
