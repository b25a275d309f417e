/*
 * Checks that a dog standing still is carried by platforms without slipping, and without being
 * pushed through walls or floors. Each test runs once per frame rate in the list at the end, as
 * the relation between drawn frames and physics steps is what could upset the ride. Within a test,
 * platforms are loaded, ridden frame by frame with no input, and destroyed together with the dog
 * before the next.
 */
#include "engine/scene/clock.h"
#include "hero/walking_test.h"
#include "platforms/core_platform.h"

namespace Ruvek {
namespace {

using engine::Vec2;

class RidingTest : public WalkingTest, public testing::WithParamInterface<int> {
protected:
    // Turns the frame rate into a frame length before any SetUp runs: 60 becomes 1/60 of a second.
    RidingTest() { frame = 1.f / static_cast<float>(GetParam()); }
};

// Compares node positions, which are what gets drawn, and keeps the worst slip over six seconds,
// so a jerk in a single frame is enough to fail.
TEST_P(RidingTest, AStandingDogKeepsItsPlaceOnEveryShippedPlatformAsItIsDrawn) {
    for (const char* yaml : {
             "{from: platforms/mover}",
             "{from: platforms/mover, components: {BezierSpline: {points: [[0, 0], [1, 2]]}, MovingPlatform: {speed: "
             "3}}}",
             "{from: platforms/mover, components: {BezierSpline: {wrap: Loop, points: [[0, 0], [2, 0], [1, -2]]}}}",
             "{from: platforms/sinking}",
             "{from: platforms/floating, position: [0, -0.08]}",
             "{from: platforms/elevator}",
             "{from: platforms/falling}",
             "{from: platforms/stamper, position: [0, -2.2]}",
         }) {
        SCOPED_TRACE(yaml);
        const auto root = Load(yaml);
        const auto platform = root->FindBelow<CorePlatform>();
        // The placements above put each deck's surface at height 0, where the dog is spawned; the
        // check of seat.y confirms it.
        Spawn({0.2f, 0.02f}, 0.3f);
        const auto offset = [&] { return hero->GetNode().Position2D() - platform->GetNode().Position2D(); };
        const Vec2 seat = offset();
        float slip = 0;
        float travel = 0;
        for (float time = 0; time < 6; time += frame) {
            HoldForAFrame(0);
            slip = std::max(slip, engine::Distance(offset(), seat));
            travel = std::max(travel, engine::Length(platform->position()));
        }
        EXPECT_LT(slip, 0.002f);
        // Without this, a platform that never moved would pass the slip check.
        EXPECT_GT(travel, 0.1f);
        EXPECT_NEAR(seat.y, 0, kHover);
        engine::Destroy(root);
        engine::Destroy(hero->GetNode());
        // Gives the destroyed nodes frames to go before the next platform is loaded in the same
        // place.
        RunFrames();
    }
}

// At speed 8 and 30 frames a second a frame covers about 0.27, more than the wall's thickness of
// 0.1, so a dog that was simply shifted could skip it. The wall's near face is at 1.15, which
// stops the dog's centre at about 0.9. Its lower edge at 0.05 lets the deck pass underneath.
TEST_P(RidingTest, NoPlatformCarriesTheDogThroughAThinWall) {
    Load("{name: Wall, layer: Ground, position: [1.2, 1], components: {RectCollider: {size: [0.1, 1.9]}}}");
    for (const char* yaml : {"{from: platforms/mover, components: {MovingPlatform: {speed: 8}}}",
                             "{from: platforms/conveyor, components: {SliderPlatform: {sliderSpeed: 8}}}"}) {
        SCOPED_TRACE(yaml);
        const auto root = Load(yaml);
        Spawn({0, 0.02f}, 0);
        float furthest = 0;
        for (float time = 0; time < 2; time += frame) {
            HoldForAFrame(0);
            // Once the platform has gone on without it, the dog falls; its x below that height no
            // longer says anything about the wall.
            if (hero->position().y > -0.4f) furthest = std::max(furthest, hero->position().x);
        }
        EXPECT_NEAR(furthest, 0.9f, 0.05f);
        engine::Destroy(root);
        engine::Destroy(hero->GetNode());
        RunFrames();
    }
}

// The deck is a box one unit wide and 0.8 high with its top on the path. The first path brings its
// right edge to x = 1, the wall's near face; the second brings its underside down to the floor.
// Either way no room is left for the dog, which has to give way without crossing the wall's middle
// at 1.3 or sinking through the floor.
TEST_P(RidingTest, ASolidPlatformDoesNotSqueezeTheDogThroughAWallOrTheFloor) {
    LoadFloor();
    Load("{name: Wall, layer: Ground, position: [1.3, 1], components: {RectCollider: {size: [0.6, 4]}}}");
    for (const char* path : {"[[-1, 0.8], [0.5, 0.8]]", "[[0.5, 2], [0.5, 0.8]]"}) {
        SCOPED_TRACE(path);
        const auto ram = Load(fmt::format(R"(
from: platforms/mover
components: {{BezierSpline: {{points: {}}}}}
children:
  - name: Deck
    position: [-5, 5]
    layer: Ground
    components: {{EdgeCollider: remove, RectCollider: {{size: [1, 0.8], offset: [0, -0.4]}}}})",
                                          path));
        // The deck is loaded off at (-5, 5), so it gets a moment to take its place on the path
        // before the dog appears.
        RunSeconds(0.1f);
        Spawn({0.5f, 0.02f}, 0);
        for (float time = 0; time < 6; time += frame) {
            HoldForAFrame(0);
            ASSERT_LT(hero->position().x, 1.3f);
            ASSERT_GT(hero->position().y, -0.5f);
        }
        EXPECT_LT(hero->position().x, 0.8f);
        EXPECT_GT(hero->position().y, -0.02f);
        engine::Destroy(ram);
        engine::Destroy(hero->GetNode());
        RunFrames();
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RidingTest, testing::Values(30, 60, 144));

}  // namespace
}  // namespace Ruvek
