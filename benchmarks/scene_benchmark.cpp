/*
 * Measures the scene layer: running frames over many components, loading a large scene file,
 * finding a listener on a node and sending messages by name. The components defined here exist for
 * these measurements and are registered so that scene files and messages can reach their described
 * members by name. Each benchmark makes its own Application before it touches nodes or scenes.
 */
#include <benchmark/benchmark.h>

#include <fstream>

#include "engine/application.h"
#include "engine/content/documents.h"
#include "engine/content/files.h"
#include "engine/content/type.h"
#include "engine/physics/listeners.h"
#include "engine/scene/scenes.h"
#include "support/allocations.h"

namespace {

using namespace engine;

// OnFrame does next to nothing, so a frame over many of these shows mostly the engine's own cost.
// The node reference and the event give the scene loader something to resolve.
struct FrameCounter : Component {
    static void Describe(Type<FrameCounter>& type) {
        type.Field("frames", &FrameCounter::frames)
            .Field("neighbour", &FrameCounter::neighbour)
            .Field("onLap", &FrameCounter::onLap);
    }
    void OnFrame() override { ++frames; }

    int frames = 0;
    Ref<Node> neighbour;
    Event<> onLap;
};
RUVEK_REGISTER(FrameCounter);

Options Headless() {
    return {.contentDir = Files::ProgramFolder() / "content",
            .dataDir = std::filesystem::temp_directory_path() / "ruvek-benchmark",
            .fixedClock = true};
}

void FrameWithTenThousandComponents(benchmark::State& state) {
    Application application(Headless());
    for (int i = 0; i < 10'000; ++i) Node::Create("counter")->Add<FrameCounter>();
    // Keeps whatever the new components need on their first frame out of the timed loop.
    application.RunFrame(1 / 30.f);
    std::size_t allocations = 0;
    for (auto _ : state) {
        // Counted around the frame alone, so allocations made by the benchmark loop itself are
        // left out.
        const std::size_t before = AllocationCount();
        application.RunFrame(1 / 60.f);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(FrameWithTenThousandComponents)->Unit(benchmark::kMillisecond);

// Writes a scene to the data folder, then times loading it over the one before.
void LoadSceneOfThousandNodes(benchmark::State& state) {
    Options options = Headless();
    std::filesystem::create_directories(options.dataDir / "scenes");
    options.bundles = {options.dataDir};
    std::ofstream scene(options.dataDir / "scenes/large.yaml");
    for (int i = 0; i < 1000; ++i) {
        // Doubled braces come out as single ones. The modulo closes the ring: n0 names n1, which
        // stands later in the file, and n999 names n0.
        scene << fmt::format(
            "- name: n{0}\n  position: [{0}, 1.5]\n  components:\n    FrameCounter:\n      neighbour: ../n{1}\n"
            "      onLap: {{call: Node.SetActive, with: false}}\n",
            i, (i + 1) % 1000);
    }
    // Closing flushes the stream, which would otherwise stay open until the function ends, and the
    // load could read a file cut short.
    scene.close();

    Application application(options);
    for (auto _ : state) {
        Documents::Forget();
        Scenes::Load("large", LoadMode::Replace);
        // The frame is timed along with the load, with no time passing in it.
        application.RunFrame(0);
    }
    // Deletes the whole folder, not just the scene. Headless() gives the same path to the other
    // benchmarks, so nothing worth keeping belongs there.
    std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(LoadSceneOfThousandNodes)->Unit(benchmark::kMillisecond);

struct Plain : Component {
    static void Describe(Type<Plain>&) {}
};
RUVEK_REGISTER(Plain);

// The one component on the test node that is an OverlapListener. It is added after five Plain
// ones, so a search in that order passes them all first.
struct Hearing : Component, OverlapListener {
    // Messages find the method by this string, so it must match the one given to Send.
    static void Describe(Type<Hearing>& type) { type.Operation("Touched", &Hearing::Touched); }
    void Touched(int times) { count += times; }
    int count = 0;
};
RUVEK_REGISTER(Hearing);

/// A node of several components, as contacts and probes meet them.
Ref<Node> MakeGround() {
    const Ref<Node> node = Node::Create("ground");
    for (int i = 0; i < 5; ++i) node->Add<Plain>();
    node->Add<Hearing>();
    return node;
}

void ListenerOfANode(benchmark::State& state) {
    const Application application(Headless());
    const Ref<Node> node = MakeGround();
    for (auto _ : state) benchmark::DoNotOptimize(node->Get<OverlapListener>());
}
BENCHMARK(ListenerOfANode);

/// One name that a component has, and one that none has.
void MessagesToANode(benchmark::State& state) {
    const Application application(Headless());
    const Ref<Node> node = MakeGround();
    for (auto _ : state) {
        node->Send("Touched", 1);
        node->Send("Untouched", 1);
    }
}
BENCHMARK(MessagesToANode);

}  // namespace
