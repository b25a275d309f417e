/*
 * Plays the dog in a running scene and checks the animation state, facing, dust and shadow that
 * follow from its movement. Most tests call Play, drive the hero with Hold, Jump or Teleport, and
 * wait with Reaches or RunUntil for the next state. Each wait starts from where the last step left
 * the dog, so the order of steps matters. The last test covers a controller that plays clips by
 * name instead.
 */
#include <set>

#include "engine/animation/clip_player.h"
#include "engine/animation/skeleton.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/clock.h"
#include "hero/animation/ruvek_animation_controller_legacy.h"
#include "hero/camera/camera_controller.h"
#include "hero/dog_test.h"
#include "hero/input/touch_2d_raycaster.h"
#include "hero/rvk_renderer.h"
#include "hero/rvk_shadow_caster.h"

namespace Ruvek {
namespace {

TEST_F(DogTest, RunsPushesAndFacesItsWay) {
    Play();
    Hold(-1, 0.5f);
    EXPECT_EQ(State(), "walk");
    EXPECT_TRUE(dog->skeletonAnimator->IsMirrored());
    EXPECT_FALSE(dog->isPushing());
    EXPECT_FALSE(dog->walkPuffParticles->Particles().empty());

    // Pushing is a flag beside the state: after two seconds to the left in all it is set, while
    // the state is still "walk".
    Hold(-1, 1.5f);
    EXPECT_TRUE(dog->isPushing());
    EXPECT_EQ(State(), "walk");
    Hold(0, 0.5f);
    EXPECT_EQ(State(), "idle");
    EXPECT_TRUE(dog->isPushing()) << "only walking changes it";

    engine::Clock::SetScale(0);
    Hold(1, 0.1f);
    EXPECT_TRUE(dog->skeletonAnimator->IsMirrored()) << "a paused dog does not turn";
}

TEST_F(DogTest, JumpsAndFallsAndRaisesDustOnlyAfterALongFall) {
    Play();
    hero->Jump();
    ASSERT_TRUE(Reaches("jump"));
    EXPECT_LT(dog->animator->Number("blendTreeJump"), 0.1f);
    ASSERT_TRUE(Reaches("land"));
    ASSERT_TRUE(Reaches("idle"));

    // The low fall comes first, so dust left by the high one cannot be mistaken for its own.
    for (const auto& [height, dust] : {std::pair{0.5f, false}, {5.f, true}}) {
        RunSeconds(1);
        hero->Teleport({0, height});
        ASSERT_TRUE(Reaches("fall"));
        ASSERT_TRUE(Reaches("land", 10));
        EXPECT_EQ(!dog->groundPuffParticles->Particles().empty(), dust) << height;
    }
}

TEST_F(DogTest, LooksOverAnEdgeAndIsTooBusyThereToIdle) {
    Play();
    // Turns the dog left beforehand, so that the unmirrored drawing at the edge has to come from
    // the edge state.
    Hold(-1, 0.1f);
    hero->Teleport({5, 0.02f});
    ASSERT_TRUE(Reaches("edge"));
    EXPECT_TRUE(dog->animator->Flag("standingOnEdgeLeft"));
    EXPECT_FALSE(dog->skeletonAnimator->IsMirrored());
    // RunUntil tells whether the condition came true within the time, so false means that the dog
    // stayed in "edge" for all six seconds.
    EXPECT_FALSE(RunUntil([&] { return State() != "edge"; }, 6));
}

TEST_F(DogTest, PassesTheTimeWhenLeftAlone) {
    Play();
    Hold(1, 0.1f);
    ASSERT_TRUE(Reaches("idle"));
    EXPECT_FALSE(RunUntil([&] { return State() != "idle"; }, 3.8f));
    std::set<std::string> seen;
    // The comma expression adds the present state at each poll and then tests the size, so the
    // states may come in any order. The set sorts them for the comparison below.
    EXPECT_TRUE(RunUntil([&] { return seen.emplace(State()), seen.size() == 4; }, 200));
    EXPECT_THAT(seen, testing::ElementsAre("howl", "idle", "sit", "sniff"));

    // Lets a sit that is already under way end first. The next wait then stops just as a new sit
    // begins, which lets the two checks after it time the sit at between 7.9 and 8.1 seconds.
    ASSERT_TRUE(RunUntil([&] { return dog->idleType != IDLE_TYPE::SIT; }));
    ASSERT_TRUE(RunUntil([&] { return dog->idleType == IDLE_TYPE::SIT; }, 200));
    EXPECT_FALSE(RunUntil([&] { return dog->idleType != IDLE_TYPE::SIT; }, 7.9f));
    EXPECT_TRUE(RunUntil([&] { return dog->idleType != IDLE_TYPE::SIT; }, 0.2f));
}

TEST_F(DogTest, ABackflipIsDroppedOnTheRunButALegIsLiftedAtTheNextStop) {
    Play();
    SceneManager::PuzzleCompleted();
    ASSERT_TRUE(Reaches("backflip", 0.1f));
    EXPECT_TRUE(Logged("Do A Backflip"));

    Hold(1, 0.3f);
    // Both requests are made while the dog walks. The backflip is lost, but the piss flag waits
    // until the dog stops and is cleared when its state begins.
    dog->Idle(IDLE_TYPE::BACKFLIP);
    dog->piss = true;
    Hold(1, 0.3f);
    EXPECT_EQ(State(), "walk");
    ASSERT_TRUE(Reaches("piss"));
    EXPECT_FALSE(dog->piss);
    EXPECT_FALSE(Reaches("backflip"));
}

TEST_F(DogTest, ABarkFacesItsTargetAndHoldsTheControlsEvenAcrossAChangeOfSkin) {
    Play();
    const auto raycaster = CameraController::instance()->raycaster;
    // The second round changes the skin in the middle of the bark, and the controls must still
    // come back.
    for (const bool changeSkin : {false, true}) {
        dog->Bark(NodeNamed("Wall"));
        RunFrames(3);
        EXPECT_EQ(State(), "bark");
        EXPECT_TRUE(dog->skeletonAnimator->IsMirrored());
        // Both must be off here, hence the || under the negation; after the bark both must be on
        // again.
        EXPECT_FALSE(hero->inputControled() || raycaster->IsEnabled());

        if (changeSkin) SaveManager::SelectSkin("skin-winter");
        ASSERT_TRUE(Reaches("idle"));
        EXPECT_TRUE(hero->inputControled() && raycaster->IsEnabled()) << changeSkin;
        EXPECT_FALSE(dog->cinematic);
    }
}

TEST_F(DogTest, SleepsWhenToldAndWakingEndsTheCinematicPose) {
    Play();
    dog->cinematic = true;
    // While cinematic is set, walking input leads to "listen" and not to "walk". Nothing here
    // resets the flag, so the last check shows that waking does.
    Hold(1, 0.3f);
    EXPECT_EQ(State(), "listen");
    dog->sleep = true;
    ASSERT_TRUE(Reaches("sleep"));
    dog->sleep = false;
    ASSERT_TRUE(Reaches("idle"));
    EXPECT_FALSE(dog->cinematic);
}

TEST_F(DogTest, TheShadowLiesOnTheGroundAndFadesWithHeight) {
    Play(
        "  - {name: Ramp, layer: Ground, position: [20, 0], rotation: 30, components: {RectCollider: {size: [4, "
        "0.01]}}}");
    RVKShadowCaster& caster = *hero->Get<RVKShadowCaster>();
    // With a reach of 1 the height is itself the share lost: at 0.25 both alpha and scale are 1 -
    // 0.25 = 0.75, and at 1.5 the ground is out of reach. The stopped clock keeps the hero from
    // falling while it hovers.
    caster.maxDistance = 1;
    engine::Clock::SetScale(0);
    const auto hoverAt = [&](engine::Vec2 place) {
        hero->Teleport(place);
        RunFrames(2);
    };

    hoverAt({1, 0.25f});
    EXPECT_THAT(caster.shadow->GetNode().Position2D(), IsNear(engine::Vec2(1, 0)));
    EXPECT_NEAR(caster.shadow->color.a, 0.75f, 0.001f);
    EXPECT_NEAR(caster.shadow->GetNode().LocalScale().x, 0.75f, 0.001f);
    hoverAt({1, 1.5f});
    EXPECT_FALSE(caster.shadow->IsEnabled());
    // Over the ramp the shadow has to come back on after being disabled, and to take the slope's
    // 30 degrees.
    hoverAt({20, 0.6f});
    EXPECT_TRUE(caster.shadow->IsEnabled());
    EXPECT_NEAR(caster.shadow->GetNode().Angle(), 30, 0.1f);
}

TEST_F(DogTest, TheDrawingTurnsAfterTheBody) {
    Play();
    hero->simulate = false;
    hero->rigidBody2D()->SetRotation(90);
    RunFrames();
    // One frame turns the drawing only about 15 of the 90 degrees; UpdateAll makes it catch up by
    // the next frame.
    EXPECT_NEAR(hero->rvkRenderer->GetNode().Angle(), 15, 2);
    hero->rvkRenderer->UpdateAll();
    RunFrames();
    EXPECT_NEAR(hero->rvkRenderer->GetNode().Angle(), 90, 0.1f);
}

TEST_F(WalkingTest, AClipAnimatedDogPlaysTheClipsOfItsActivity) {
    using activity = RuvekAnimationControllerLegacy::activity;
    LoadFloor();
    // The YAML alias gives every name the same half-second clip, so only the names tell them
    // apart. Storing the result in hero makes Hold and Jump act on this body.
    hero = Load(R"(
from: hero/body
position: [0, 0.02]
components:
  ClipPlayer:
    clips: {IdleSedStart: &clip {asset: Clip, length: 0.5}, IdleSedJazyk: *clip, IdleSedLoopJazyk: *clip, Walk: *clip,
            JumpVertUp: *clip, JumpVertDown: *clip, Checkpoint: *clip, Stand: *clip}
  RuvekAnimationControllerLegacy: {skinAnimation: .}
  RuvekLegacy: {characterController: ., animationController: .})")
               ->Get<RVKCharacterController>();
    RuvekAnimationControllerLegacy& controller = *hero->Get<RuvekAnimationControllerLegacy>();
    const auto plays = [&](std::string_view clip) {
        return RunUntil([&] { return controller.skinAnimation->CurrentClip() == clip; }, 1);
    };

    // && runs the waits from left to right, so the clips must come in this order, each within a
    // second.
    EXPECT_TRUE(plays("IdleSedStart") && plays("IdleSedJazyk") && plays("IdleSedLoopJazyk"));
    hero->Jump();
    EXPECT_TRUE(plays("JumpVertUp") && plays("JumpVertDown") && plays("IdleSedStart"));

    // Walking does not displace this activity, whose clip is "Checkpoint". Once stand is set, the
    // same walk plays "Walk".
    controller.setActivity(activity::piss, false, false);
    Hold(1, 0.2f);
    EXPECT_EQ(controller.skinAnimation->CurrentClip(), "Checkpoint");
    controller.setActivity(activity::stand, true, true);
    Hold(1, 0.2f);
    EXPECT_EQ(controller.skinAnimation->CurrentClip(), "Walk");
}

}  // namespace
}  // namespace Ruvek
