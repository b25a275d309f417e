/*
 * Runs a loaded scene with a registered player frame by frame, and reports the time and the
 * average allocations of a frame once the scene has been running for a while.
 */
#include <benchmark/benchmark.h>

#include "core/flow/scene_manager.h"
#include "engine/application.h"
#include "engine/content/files.h"
#include "engine/scene/scenes.h"
#include "hero/rvk_character_controller.h"
#include "support/allocations.h"

namespace Ruvek {
namespace {

/// A whole frame without its drawing. It should stay under half a millisecond.
void RopesWaterAndSwarm(benchmark::State& state) {
    constexpr float kFrame = 1.0f / 60;
    // 600 frames of 1/60 s are ten seconds of play before measuring.
    constexpr int kWarmUpFrames = 600;
    engine::Application application({.contentDir = engine::Files::ProgramFolder() / "content"});
    engine::Files::Mount(engine::Files::ProgramFolder() / "test-content");
    engine::Scenes::Load("busy_visuals");
    // The hero is looked up beneath the Bystander node, so the scene must keep both names.
    SceneManager::AddPlayer(engine::Scenes::FindByName("Bystander")->Find("Hero")->Get<RVKCharacterController>());
    for (int i = 0; i < kWarmUpFrames; ++i) application.RunFrame(kFrame);

    // Taken after the warm-up, so allocations from loading and settling are not counted.
    const std::size_t before = AllocationCount();
    for (auto _ : state) application.RunFrame(kFrame);
    state.counters["allocations"] = {static_cast<double>(AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
}
BENCHMARK(RopesWaterAndSwarm)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ruvek
