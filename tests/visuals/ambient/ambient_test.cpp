/*
 * Loads small YAML scenes with ambient animations, advances simulated time by a fixed amount, then
 * compares node positions, angles and scales with values worked out by hand. Nodes are looked up
 * again by name after the frames have run.
 */
#include "engine/scene/clock.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "visuals/ambient/swaying_animation.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using AmbientTest = EngineTest;

TEST_F(AmbientTest, LevitatingNeighboursMoveInOpposition) {
    Load(R"(
name: Stones
components:
  Levitation:
    {targets: [./A, ./B, ~], animationCurve: linear, rotationCurve: linear, localEndOffset: [0, 4, 0], localEndRotation: 40}
children: [{name: A}, {name: B, position: [1, 0], rotation: 5}]
)");
    RunFrames(2, 0.125f);
    // A quarter of a second into the linear curve, A has covered 4 * 0.25 = 1. B, next in the
    // list, runs the other way and stands at 4 * 0.75 = 3, turned 5 + 40 * 0.75 = 35 degrees.
    EXPECT_THAT(NodeNamed("A").Position2D(), IsNear(Vec2(0, 1)));
    EXPECT_THAT(NodeNamed("B").Position2D(), IsNear(Vec2(1, 3)));
    EXPECT_NEAR(NodeNamed("B").Angle(), 35, 1e-3f);
}

TEST_F(AmbientTest, SwayingStartsAtItsPhaseAndReachesBothAngles) {
    const auto reed = Load(
        "{name: Reed, components: {SwayingAnimation: {minAngle: 10, maxAngle: 30, speed: 2, randomOffset: false, "
        "offset: 0.25}}}");
    // The loaded 0.25 is a fraction of a full turn and is held in radians afterwards. A sine
    // starts there at its peak, hence 30 degrees, and pi / 2 seconds at speed 2 add half a turn,
    // hence 10.
    EXPECT_FLOAT_EQ(reed->Get<SwayingAnimation>()->offset, engine::kPi / 2);
    RunFrames();
    EXPECT_NEAR(reed->Angle(), 30, 0.05f);
    RunSeconds(engine::kPi / 2);
    EXPECT_NEAR(reed->Angle(), 10, 0.05f);
}

TEST_F(AmbientTest, CloudPuffsCircleTheirPlacesAndBreathe) {
    Load(R"(
name: Cloud
components: {AnimatedCloud: {cloudParts: [{transform: ./Puff, movementSize: 0.5, scaleSize: 0.25}]}}
children: [{name: Puff, position: [3, 0], scale: 2}]
)");
    float largest = 0;
    for (int i = 0; i < 64; ++i) {
        RunFrames(1, 0.1f);
        EXPECT_NEAR(engine::Distance(NodeNamed("Puff").Position2D(), Vec2(3, 0)), 0.5f, 1e-3f);
        largest = std::max(largest, NodeNamed("Puff").LocalScale().y);
    }
    // The peak is the puff's own scale plus scaleSize, 2 + 0.25.
    EXPECT_NEAR(largest, 2.25f, 0.01f);
}

}  // namespace
}  // namespace Ruvek
