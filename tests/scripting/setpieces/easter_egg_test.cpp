#include "hero/rvk_character_controller.h"
#include "scripting/setpieces/easter_egg_controller.h"
#include "support/game_test.h"

namespace Ruvek {
namespace {

using EasterEggTest = GameTest;

TEST_F(EasterEggTest, TheWarmthRisesNearTheEggAndFallsOneReadingAfterTheDogLeaves) {
    Play();
    const engine::Vec2 egg = Dog().GetNode().Position2D() + engine::Vec2(2, 0);
    // Read every frame; a value beyond the top is held to it as soon as it is loaded.
    const auto controller = Load(fmt::format(R"(
name: Egg
position: [{}, {}]
components:
  RectCollider: {{trigger: true}}
  EasterEggController:
    target: ./Surprise
    eggButton: ./Flight
    nextButton: ./Next
    shareButton: ./Share
    collider: .
    updateInterval: 0
    displayValue: 9
children:
  - name: Flight
    components:
      BezierSpline: {{points: [[0, 0], [0, 1]]}}
      MovingObject: {{spline: .}}
  - {{name: Surprise}}
  - {{name: Next}}
  - {{name: Share}}
)",
                                             egg.x, egg.y))
                                ->Get<EasterEggController>();
    EXPECT_EQ(controller->displayValue(), 6);

    Visit(egg + engine::Vec2(60, 0));
    EXPECT_EQ(controller->displayValue(), 1) << "far away it is lowest, never 0";
    EXPECT_FALSE(controller->discovered);

    Visit(egg);
    EXPECT_EQ(controller->displayValue(), 6);
    EXPECT_TRUE(controller->discovered);

    // Ten units off is 4.8 of 6: the first reading only forgets the discovery, the next one lowers the value.
    Dog().Teleport(egg + engine::Vec2(10, 0));
    RunFrames();
    EXPECT_FALSE(controller->discovered);
    EXPECT_EQ(controller->displayValue(), 6);
    RunFrames();
    EXPECT_EQ(controller->displayValue(), 5);
}

}  // namespace
}  // namespace Ruvek
