/*
 * Runs particle effects in simulated time: a swarm that drifts, gathers into a shape, avoids the
 * hero, can be tapped or killed and is born again, then spark bursts and movement-driven emitters.
 * The swarm cases share a fixture whose LoadSwarm must come before its other helpers, since these
 * read the stored swarm. Positions come from the live particle list and are copied for comparison.
 * Long runs let motion settle before exact places are expected.
 */
#include "core/flow/scene_manager.h"
#include "engine/input/virtual_devices.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "hero/rvk_character_controller.h"
#include "support/allocations.h"
#include "visuals/particles/interactive_mesh_swarm_control.h"
#include "visuals/particles/sparks.h"
#include "visuals/staged_test.h"

namespace Ruvek {
namespace {

using engine::Box;
using engine::Vec2;
using engine::Vec3;
using testing::Each;

const Box kEverywhere = Box::FromCenter({}, Vec3(100));

// Holds the swarm under test and wraps the queries and input that its cases repeat.
class SwarmTest : public StagedTest<> {
protected:
    // Registers a player before the swarm is loaded, inactive and at x 30, far from the swarm at
    // (2, 1), so that it does not disturb the particles unless a test moves it. The fields are
    // pasted into the component's YAML map, hence the doubled braces.
    void LoadSwarm(std::string_view fields) {
        SceneManager::AddPlayer(
            Load("{from: hero/body, position: [30, 0], active: false}")->Get<RVKCharacterController>());
        swarm = Load(fmt::format("{{from: visuals/fireflies, position: [2, 1], components: "
                                 "{{InteractiveMeshSwarmControl: {{{}}}}}}}",
                                 fields))
                    ->Get<InteractiveMeshSwarmControl>();
    }

    const engine::ParticleList& Particles() const { return swarm->Get<engine::ParticleEmitter>()->Particles(); }
    std::vector<Vec2> Places() const {
        std::vector<Vec2> places;
        for (const auto& particle : Particles()) places.emplace_back(particle.position);
        return places;
    }
    // Tells whether at least one particle matches the filter. The nearest position is required by
    // the call and thrown away.
    bool Any(SwarmFilter filter) const {
        Vec3 nearest;
        return swarm->DetectSwarm(kEverywhere, {}, nearest, filter);
    }
    // Turns the world point into a pixel, as touches are given in screen space. Press and release
    // both happen before the frame runs, so a single frame has to recognise the tap.
    void Tap(Vec2 point) {
        const Vec2 pixel(engine::Camera::Main()->WorldToScreen(engine::ToVec3(point)));
        engine::VirtualTouchScreen::Press(pixel);
        engine::VirtualTouchScreen::Release(pixel);
        RunFrames();
    }

    engine::Ref<InteractiveMeshSwarmControl> swarm;
};

TEST_F(SwarmTest, DriftsToTheCellsOfItsGrid) {
    // With no target mesh there is no shape to gather into, and a maxRadius of 0 lets the
    // particles settle on exact places.
    LoadSwarm("swarmSize: 3, column: 2, maxWidth: 2, maxHeight: 1, maxRadius: 0, targetMesh: []");
    RunSeconds(9);
    EXPECT_FALSE(swarm->isFlocking);
    // Two columns over a width of 2 lie at 2 - 1 and 2 + 1. The third particle opens a second row,
    // one unit higher.
    EXPECT_THAT(Places(), testing::ElementsAre(IsNear(Vec2(1, 0.5f)), IsNear(Vec2(3, 0.5f)), IsNear(Vec2(1, 1.5f))));
    // A column count of zero must still give finite places.
    swarm->column = 0;
    RunSeconds(9);
    EXPECT_THAT(Places()[1], IsNear(Vec2(2, 1)));
}

TEST_F(SwarmTest, GathersHoldsStillWhilePausedAndScatters) {
    LoadSwarm("targetMesh: [art/visuals/shapes/ring], meshSize: 2");
    ASSERT_TRUE(RunUntil([&] { return swarm->isFlocking; }));
    RunSeconds(5);
    for (const Vec2& place : Places()) EXPECT_NEAR(engine::Distance(place, Vec2(2, 1)), 1.7f, 0.12f);

    engine::Clock::SetScale(0);
    // A copy of the positions, so the comparison after the pause is against old values and not the
    // live list.
    const auto held = Places();
    RunFrames(30);
    EXPECT_EQ(Places(), held);
    engine::Clock::SetScale(1);
    EXPECT_TRUE(RunUntil([&] { return !swarm->isFlocking; }, 1.5f));
}

TEST_F(SwarmTest, ShiesAwayFromTheHeroAndRestsOffScreen) {
    // The 3.5 s minimum outlasts the 3 s run before the camera leaves, so the swarm is still
    // scattered when it goes out of view.
    LoadSwarm("minDiffusingTime: 3.5");
    RunSeconds(2);
    NodeNamed("Hero").SetPosition(Vec2(2, 1));
    RunSeconds(1);
    EXPECT_THAT(Places(), Each(testing::Not(IsWithin(0.6f, Vec2(2, 1)))));

    LookAt({50, 0});
    // By now 6 s have passed, beyond that minimum, yet the swarm has not gathered and its emitter
    // has stopped.
    RunSeconds(3);
    EXPECT_FALSE(swarm->isFlocking);
    EXPECT_FALSE(swarm->Get<engine::ParticleEmitter>()->IsPlaying());
}

TEST_F(SwarmTest, ATappedParticleFallsIntoWaterFadesAndIsBornAgain) {
    // The pond is one unit high around y -1.5, so its surface is at -1, two units below the swarm.
    Load("{name: Pond, layer: Water, position: [0, -1.5], components: {RectCollider: {trigger: true, size: [20, 1]}}}");
    LoadSwarm("swarmSize: 2, column: 2, maxWidth: 2, maxRadius: 0, targetMesh: []");
    RunSeconds(6);
    // The particles rest at x 1 and 3, so the tap is 0.3 off the first and far from the second.
    Tap({1.3f, 1});
    // The filter already matches a particle that is still on its way down.
    EXPECT_TRUE(Any(SwarmFilter::IN_WATER));

    const auto splash = On<engine::ParticleEmitter>("Splash");
    ASSERT_TRUE(RunUntil([&] { return !splash->Particles().empty(); }));
    RunFrames(2);
    // Two frames after the splash began there is still one burst of 10, so entering the water does
    // not emit repeatedly.
    EXPECT_EQ(splash->Particles().Count(), 10);
    EXPECT_THAT(Places(), testing::ElementsAre(IsWithin(0.15f, Vec2(1, -1)), IsNear(Vec2(3, 1))));
    RunSeconds(1.5f);
    EXPECT_EQ(Particles()[0].color.a, 0);

    ASSERT_TRUE(RunUntil([&] { return !Any(SwarmFilter::DEAD); }, 4));
    // Rebirth happens at the swarm's own position, not at the particle's cell, and with full
    // alpha.
    EXPECT_EQ(Places()[0], Vec2(2, 1));
    EXPECT_EQ(Particles()[0].color.a, 1);
}

TEST_F(SwarmTest, AnswersQueriesAndKillsByArea) {
    const auto net =
        Load("{name: Net, position: [3, 1], components: {CircleCollider: {radius: 1.2}}}")->Get<engine::Collider>();
    LoadSwarm("swarmSize: 4, column: 4, maxWidth: 2, maxRadius: 0, targetMesh: [], spawnPoint: [0, 1, 0]");
    RunSeconds(9);
    Vec3 nearest;
    // The net covers x from 1.8 to 4.2, which shuts out the particles on the left although they
    // are closer to the origin.
    EXPECT_TRUE(swarm->DetectSwarm(net, {0, 0, 0}, nearest, SwarmFilter::ALIVE));
    EXPECT_THAT(nearest, IsNear(Vec3(2.5f, 1, 0)));
    EXPECT_FALSE(swarm->DetectSwarm(nullptr, {}, nearest, SwarmFilter::ALL));
    // A failed search also resets the output position to zero.
    EXPECT_EQ(nearest, Vec3());

    EXPECT_EQ(swarm->KillSwarm(net, false, SwarmFilter::ALIVE), 2);
    // The two particles in the net are dead by now and no longer match ALIVE. Of the remaining
    // two, one lies within 0.6 of the centre, which makes 2 + 1 = 3 dead for the next call.
    EXPECT_EQ(swarm->KillSwarm({2, 1, 0}, 0.6f, true, SwarmFilter::ALIVE), 1);
    EXPECT_EQ(swarm->KillSwarm(kEverywhere, true, SwarmFilter::DEAD), 3);
    RunFrames();
    // The spawn point is relative to the swarm: (2, 1) + (0, 1) = (2, 2).
    EXPECT_EQ(std::ranges::count(Places(), Vec2(2, 2)), 3);
}

TEST_F(SwarmTest, ASteadyFrameOfAllVisualsAllocatesNothing) {
    // Short minimum times let the swarm change between scattering and gathering within the run.
    LoadSwarm("minDiffusingTime: 1, minFlockingTime: 1");
    for (const char* name : {"electric_rope", "slack_rope", "swinging_rope", "rope", "hint_balloon", "glass", "cloud",
                             "floating", "swaying", "sparks", "shadow", "fish"}) {
        Load(fmt::format("{{from: visuals/{}, position: [0, 2]}}", name));
    }
    Load("{from: visuals/water, position: [0, -1]}");
    Load("{from: visuals/lava, position: [3, -1]}");
    // Warm-up: lists and buffers may still grow here, before the count is taken.
    RunSeconds(5);
    const std::size_t before = AllocationCount();
    RunSeconds(3);
    EXPECT_EQ(AllocationCount(), before);
}

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, SparksBurstWithAFlashUntilDisabled) {
    // The lifetime of 100 s keeps particles from expiring, so the count adds up over bursts. Equal
    // minimum and maximum values take the randomness out.
    const auto sparks = Load(R"(
from: visuals/sparks
components:
  ParticleEmitter: {lifetime: 100, lifetimeSpread: 0}
  Sparks: {emitMin: 13, emitMax: 13, sparkIgniteMinSize: 0.5, sparkIgniteMaxSize: 0.5, delayMin: 1, delayMax: 1}
)")
                            ->Get<Sparks>();
    const auto& thrown = sparks->sparkParticles->Particles();
    EXPECT_EQ(thrown.Count(), 6);
    RunFrames(3);
    EXPECT_GT(sparks->sparkIgnite->color.a, 0.5f);
    RunSeconds(0.7f);
    EXPECT_EQ(sparks->sparkIgnite->color.a, 0);
    RunSeconds(1.5f);
    // Bursts of 6 come at 0, 1 and about 2 seconds, giving 3 * 6 = 18.
    EXPECT_EQ(thrown.Count(), 18);

    sparks->SetEnabled(false);
    RunSeconds(2);
    EXPECT_EQ(thrown.Count(), 18);
    sparks->repeat = false;
    sparks->SetEnabled(true);
    RunSeconds(2);
    // Enabling again clears the old particles and, with repeat off, throws a single burst.
    EXPECT_EQ(thrown.Count(), 6);
}

TEST_F(ParticlesTest, MoversAnswerToMovementOnly) {
    const auto cart = Load(R"(
- name: Cart
  components: {ParticleEmitter: {emitting: false}, EmitParticlesOnMovement: {pSystem: ., rate: 2}}
- {name: Stars, components: {SpaceSkateParticleSystemSpaceMover: {m_MainObject: ../Cart}}}
)");
    RunSeconds(0.5f);
    // Two steps of one unit and a small one back by 0.01. The idle half seconds before and after
    // add no particles.
    for (const float x : {1.f, 2.f, 1.99f}) {
        cart->SetPosition(Vec2(x, 0));
        RunFrames();
    }
    RunSeconds(0.5f);
    EXPECT_EQ(cart->Get<engine::ParticleEmitter>()->Particles().Count(), 2);
    // The stars shift against the cart's direction of travel, by far less than the cart moved.
    EXPECT_THAT(NodeNamed("Stars").Position2D(), IsNear(Vec2(-0.09f, 0)));
}

}  // namespace
}  // namespace Ruvek
