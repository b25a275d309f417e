/*
 * Checks that eating a coconut takes it out of the turtle's mouth, whichever way the spawner
 * disposes of it. Each pass builds the same scene, puts the spawned coconut's collider into the
 * mouth by hand and eats twice. Tally strings tell what happened: growing and vanishing each leave
 * a word, and Take returns the words and empties the list.
 */
#include "scripting/setpieces/ocean/ocean_turtle.h"
#include "engine/physics/collider.h"
#include "scripting/spawning/spawnable.h"
#include "scripting/spawning/spawner.h"
#include "support/engine_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

using OceanTurtleTest = EngineTest;

TEST_F(OceanTurtleTest, AnEatenCoconutLeavesTheMouthSoThatItIsNotEatenAgain) {
    // A pooled coconut lives on after it is eaten, and an unpooled one until the frame is over.
    for (const bool pooled : {true, false}) {
        SCOPED_TRACE(pooled ? "pooled" : "unpooled");
        const auto turtle = Load(fmt::format(R"(
- name: Turtle
  components:
    Body: {{motion: Kinematic}}
    CorePlatform: {{}}
    MovePlatformToPosition: {{platform: ., target: .}}
    OceanTurtle: {{moveToPosition: ., target: .}}
- name: Palm
  components: {{Spawner: {{prefabObject: ../Coconut, usePool: {}, poolInstanceCount: 3}}}}
- name: Coconut
  position: [0, 4]
  components:
    Body: {{gravityScale: 0}}
    CircleCollider: {{radius: 0.2}}
    CorePlatform: {{}}
    Condition: {{completed: true}}
    OceanTurtleCoconut: {{}}
    Spawnable: {{onSpawn: {{call: Tally.Note, with: grows}}, onDestroy: {{call: Tally.Note, with: gone}}}}
)",
                                             pooled))
                                ->Get<OceanTurtle>();
        const auto palm = On<Spawner>("Palm");
        // The unpooled spawner has already made its first copy on waking, so only the pooled one
        // has to be asked.
        if (pooled) palm->Spawn();
        EXPECT_EQ(Tally::Take(), "grows");
        const auto coconut = palm->GetNode().FindBelow<Spawnable>();
        ASSERT_TRUE(coconut);

        turtle->AddToMouth(*coconut->Get<engine::Collider>());
        turtle->EatAllInMouth();
        RunFrames(2);
        EXPECT_EQ(Tally::Take(), "grows gone") << "one replacement for one coconut";
        EXPECT_TRUE(turtle->mouth.empty());
        RunFrames();
        // The mouth is empty by now, so a second meal must neither destroy nor grow anything.
        turtle->EatAllInMouth();
        EXPECT_EQ(Tally::Take(), "");
        // The next pass finds its nodes by name, so those of this pass have to go first.
        engine::Destroy(turtle->GetNode());
        engine::Destroy(palm->GetNode());
        engine::Destroy(NodeNamed("Coconut"));
        RunFrames();
        // Drops whatever the teardown noted, or the next pass would not start from an empty tally.
        Tally::Take();
    }
}

}  // namespace
}  // namespace Ruvek
