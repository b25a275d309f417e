/*
 * Checks the life of particles: how many there are over time, when an emitter plays or rests,
 * where particles move and how they are drawn. An emitter is loaded from a line of content, run
 * for some seconds or frames, and its particle list is compared with numbers that follow from
 * rate, lifetime and gravity. Several tests fill the list by hand, so that the outcome doesn't
 * depend on random starts. Memory use and the shared random stream are watched too.
 */
#include "engine/render/particles/particle_emitter.h"

#include "support/allocations.h"
#include "support/drawn_test.h"

namespace engine {
namespace {

/// The screen shows x from -10 to 10 and y from -5 to 5, ten pixels to the unit.
class ParticleTest : public DrawnTest {
protected:
    Ref<ParticleEmitter> LoadEmitter(std::string_view fields, std::string_view placement = "position: [0, 0]") {
        Load("{name: Camera, position: [0, 0, -10], components: {Camera: {}}}");
        // In the format string a doubled brace stands for one literal brace, so the fields end up
        // inside the braces of the ParticleEmitter entry.
        return Load(fmt::format("{{name: Emitter, {}, components: {{ParticleEmitter: {{{}}}}}}}", placement, fields))
            ->Get<ParticleEmitter>();
    }
};

TEST_F(ParticleTest, ALoopKeepsItsRateUntilSwitchedOff) {
    const auto emitter = LoadEmitter("rate: 20, lifetime: 2, prewarm: true");
    // A steady loop holds rate times lifetime, 20 * 2 = 40 particles. With prewarm they are there
    // at once, before a frame has run.
    EXPECT_NEAR(emitter->Particles().Count(), 40, 1);
    RunSeconds(3);
    EXPECT_NEAR(emitter->Particles().Count(), 40, 1);

    emitter->emitting = false;
    // Half a second at double speed ages the particles by one second, half their lifetime, so
    // about 20 of the 40 remain.
    emitter->playbackSpeed = 2;
    const std::size_t before = AllocationCount();
    RunSeconds(0.5f);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_NEAR(emitter->Particles().Count(), 20, 1);
    // Switching emission off stops new particles but does not end the playing of a loop.
    EXPECT_TRUE(emitter->IsPlaying());
}

TEST_F(ParticleTest, ARoundBurstsOnceAndEnds) {
    const auto emitter = LoadEmitter("looping: false, duration: 0.5, rate: 0, burst: 7, lifetime: 5, limit: 20");
    // Calling Play before the first frame does not add a second burst: the count below is 7 and
    // not 14.
    emitter->Play();
    RunSeconds(1);
    EXPECT_EQ(emitter->Particles().Count(), 7);
    // The round ends after its 0.5 seconds, although its particles live for 5. Living particles
    // alone do not count as playing.
    EXPECT_FALSE(emitter->IsPlaying());

    emitter->Play();
    RunFrames();
    EXPECT_EQ(emitter->Particles().Count(), 14);
    emitter->Emit(100);
    // The limit of 20 leaves room for 6 more, and the rest of the 100 are dropped.
    EXPECT_EQ(emitter->Particles().Count(), 20);

    // Deactivating the node empties the list, and emitting while inactive adds nothing.
    emitter->GetNode().SetActive(false);
    emitter->Emit(1);
    EXPECT_TRUE(emitter->Particles().empty());
}

TEST_F(ParticleTest, AnIdleEmitterRestsUntilPlayedEmittedOrFilled) {
    const auto emitter = LoadEmitter("playOnEnable: false, looping: false, rate: 0, burst: 3, lifetime: 0.5");
    RunFrames();
    // An emitter with nothing to do gives up its late frame hook. Play, Emit and SetParticles must
    // each wake it again, or its particles would stand still.
    EXPECT_TRUE(emitter->IsResting(Hook::LateFrame));

    emitter->Play();
    RunFrames();
    EXPECT_EQ(emitter->Particles().Count(), 3);
    RunSeconds(1);
    EXPECT_TRUE(emitter->Particles().empty());
    EXPECT_TRUE(emitter->IsResting(Hook::LateFrame));

    emitter->Emit(2);
    RunFrames(2);
    ASSERT_EQ(emitter->Particles().Count(), 2);
    // A remaining time below the full 0.5 proves that the frames really aged the particles.
    EXPECT_LT(emitter->Particles()[0].remaining, 0.5f);
    RunSeconds(1);
    EXPECT_TRUE(emitter->IsResting(Hook::LateFrame));

    const Particle one[] = {{.lifetime = 1, .remaining = 1}};
    emitter->SetParticles(one);
    RunFrames(2);
    ASSERT_EQ(emitter->Particles().Count(), 1);
    EXPECT_LT(emitter->Particles()[0].remaining, 1);
}

TEST_F(ParticleTest, ParticlesLeaveAlongTheNodeAndFallInTheWorld) {
    // Each pass loads its own emitter. In both, the particle leaves along the node's up direction,
    // which a rotation of 90 degrees turns towards negative x.
    for (const bool inWorld : {true, false}) {
        const auto emitter = LoadEmitter(
            fmt::format("inWorld: {}, emitting: false, lifetime: 2, spread: 0, speed: [3, 3], gravity: [0, -2]",
                        inWorld),
            "position: [1, 1], rotation: 90");
        emitter->Emit(1);
        RunSeconds(1);
        // The node moves up by 4 only after the flight, which separates particles that live in the
        // world from those that follow the node.
        emitter->GetNode().SetPosition(Vec2(1, 5));
        const Vec3 place = MapPoint(emitter->ToWorld(), emitter->Particles()[0].position);
        // After one second x is 1 - 3 = -2. Gravity pulls down in the world despite the rotation,
        // so y is 1 - 0.5 * 2 = 0, plus 4 when the particle follows the node. The tolerance allows
        // for motion in frame steps.
        EXPECT_NEAR(place.x, -2, 0.06f);
        EXPECT_NEAR(place.y, inWorld ? 0 : 4, 0.06f);
    }
}

TEST_F(ParticleTest, DrawsWhatIsFilledInByHandAtItsAge) {
    const auto emitter =
        LoadEmitter("emitting: false, sizeOverLife: {linear: [[0, 1], [1, 3]]}, colorOverLife: ['#fff', '#000']",
                    "position: [50, 0]");
    // The node is off the screen at x = 50 while the particles are on it, so culling has to go by
    // the particles and not by the node.
    const Particle swarm[] = {
        {.position = {-5, 0, 0}, .color = {1, 0, 0, 1}, .size = 2, .lifetime = 0.01f, .remaining = 0.01f},
        {.position = {5, 0, 0}, .size = 2, .lifetime = 4, .remaining = 2}};
    emitter->SetParticles(swarm);
    const Image shot = Shot();
    // The first particle is drawn at its starting size of 2, 10 pixels to each side of pixel 50,
    // although its life is shorter than a frame may be.
    EXPECT_THAT(shot.At(50 + 8, 50), Shows("#ff0000"));
    EXPECT_THAT(shot.At(50 + 12, 50), Shows("#000000"));
    // At half its life the second one is 2 * 2 = 4 units wide, reaching 20 pixels from its centre,
    // and its colour is midway between white and black.
    EXPECT_THAT(shot.At(150 + 18, 50), Shows("#808080"));

    RunFrames();
    EXPECT_EQ(emitter->Particles().Count(), 1);
}

TEST_F(ParticleTest, TheLivingKeepTheirOwnLooksAndOrderWhenOthersDie) {
    const auto emitter = LoadEmitter("emitting: false");
    const Particle given[] = {
        {.position = {1, 0, 0}, .color = kBlack, .size = 1, .lifetime = 5, .remaining = 5},
        {.position = {2, 0, 0}, .color = kWhite, .size = 2, .lifetime = 0.01f, .remaining = 0.01f},
        {.position = {3, 0, 0}, .color = {1, 0, 0, 1}, .size = 3, .lifetime = 6, .remaining = 4},
        {.position = {4, 0, 0}, .color = kWhite, .size = 4, .lifetime = 0.01f, .remaining = 0.01f},
        {.position = {5, 0, 0}, .color = {0, 0, 1, 1}, .spin = 90, .lifetime = 7, .remaining = 3}};
    emitter->SetParticles(given);
    RunFrames(2);
    const ParticleList& living = emitter->Particles();
    ASSERT_EQ(living.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        // The particles at 1 and 3 die, so the survivors come from 0, 2 and 4. Comparing field by
        // field catches a value left behind when the gaps are closed.
        const Particle& was = given[2 * i];
        EXPECT_EQ(living[i].position, was.position) << i;
        EXPECT_EQ(living[i].color, was.color) << i;
        EXPECT_EQ(living[i].size, was.size) << i;
        EXPECT_EQ(living[i].lifetime, was.lifetime) << i;
        EXPECT_LT(living[i].remaining, was.remaining) << i;
    }
    EXPECT_GT(living[2].angle, 0);
}

TEST_F(ParticleTest, LeavesTheSharedRandomStreamAlone) {
    Random::Seed(5);
    LoadEmitter("burst: 10");
    RunFrames(3);
    // The next shared bits must be the first ones of a fresh stream with the same seed, so the
    // burst may not have drawn any.
    EXPECT_EQ(Random::Bits(), RandomStream(5).Bits());
}

}  // namespace
}  // namespace engine
