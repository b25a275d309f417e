/*
 * Tests how a spawner makes copies and how they go again, with and without a pool. Copies appear
 * at Point, fall under gravity and meet a trigger two units below that destroys them. Each arrival
 * and departure is noted in the tally, so its order tells the whole story.
 */
#include "scripting/spawning/spawnable.h"
#include "scripting/spawning/spawner.h"
#include "support/engine_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

class Spawning : public EngineTest {
protected:
    // The settings are pasted into the Spawner's own braces, so they must be a list of key and
    // value pairs. The template stands at (9, 9), far from the trigger, so that it is not
    // destroyed itself.
    engine::Ref<Spawner> MakeSpawner(std::string_view settings) {
        WriteFile("templates/nut.yaml", R"(
components:
  Body: {}
  CircleCollider: {radius: 0.1}
  Spawnable: {onSpawn: {call: Tally.Note, with: spawn}, onDestroy: {call: Tally.Note, with: gone}}
)");
        return Load(fmt::format(R"(
- components: {{Spawner: {{prefabObject: ../nut, spawnPoint: ../Point, {}}}}}
- {{from: nut, position: [9, 9]}}
- {{name: Point, position: [1, 2]}}
- {{position: [1, 0], components: {{RectCollider: {{trigger: true}}, SpawnableDestroyTrigger: }}}}
)",
                                settings))
            ->Get<Spawner>();
    }
};

TEST_F(Spawning, WithoutAPoolOneCopyComesOnWakingAndMoreOnlyWhileTimeRuns) {
    const auto spawner = MakeSpawner("spawnByTime: 2");
    EXPECT_EQ(spawner->GetNode().Find("nut")->Position2D(), engine::Vec2(1, 2));
    // The first copy falls into the trigger, and the second comes at 2 s. With the clock stopped,
    // the second neither falls nor is followed by a third.
    RunSeconds(2.1f);
    engine::Clock::SetScale(0);
    RunSeconds(3);
    EXPECT_EQ(Tally::Take(), "spawn gone spawn");
}

TEST_F(Spawning, AnExhaustedPoolGrowsByACopyLikeTheOthersAndTakesThemAllBack) {
    const auto spawner = MakeSpawner("usePool: true, poolInstanceCount: 1");
    spawner->Spawn();
    spawner->Spawn();
    // The pool holds one copy, so the second Spawn had to add this one.
    const auto extra = spawner->GetNode().Children()[1]->Get<Spawnable>();
    EXPECT_EQ(extra->spawner, spawner);
    EXPECT_EQ(extra->GetNode().Position2D(), engine::Vec2(1, 2));

    extra->Destroy();
    RunSeconds(1);
    EXPECT_EQ(Tally::Take(), "spawn spawn gone gone");
    // Back in the pool, a copy rests where the template stands.
    EXPECT_EQ(extra->GetNode().Position2D(), engine::Vec2(9, 9));
    // Reuses a returned copy, so the count stays at 2.
    spawner->Spawn();
    EXPECT_EQ(spawner->GetNode().Children().Count(), 2);
}

}  // namespace
}  // namespace Ruvek
