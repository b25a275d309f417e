#include <benchmark/benchmark.h>

#include "engine/application.h"
#include "engine/content/files.h"
#include "engine/content/type.h"
#include "engine/math/splines/spline_path.h"
#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace {

using namespace engine;

/// A camera's path through a level: a few hundred curved pieces, searched from a walker's place each frame.
void NearestPlaceOnALongPath(benchmark::State& state) {
    std::vector<SplinePath::Knot> knots;
    for (int i = 0; i < 300; ++i) {
        const float x = static_cast<float>(i) * 4;
        knots.push_back({{x, 3 * std::sin(x / 7), 0}, {-1, 0.5f, 0}, {1, -0.5f, 0}});
    }
    const SplinePath path(knots, false);
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.NearestProgress({x, 1, 0}));
        x = x > 1200 ? 0 : x + 0.1f;
    }
}
BENCHMARK(NearestPlaceOnALongPath);

struct Plain : Component {
    static void Describe(Type<Plain>&) {}
};
RUVEK_REGISTER(Plain);

struct Hearing : Component, OverlapListener {
    static void Describe(Type<Hearing>& type) { type.Operation("Touched", &Hearing::Touched); }
    void Touched(int times) { count += times; }
    int count = 0;
};
RUVEK_REGISTER(Hearing);

Options Headless() {
    return {.contentDir = Files::ProgramFolder() / "content",
            .dataDir = std::filesystem::temp_directory_path() / "ruvek-benchmark",
            .fixedClock = true};
}

/// What a contact or a probe does to a node of several components: finds its listeners, and sends it a message.
void ListenersAndMessagesOnANode(benchmark::State& state) {
    const Application application(Headless());
    const Ref<Node> node = Node::Create("ground");
    for (int i = 0; i < 5; ++i) node->Add<Plain>();
    node->Add<Hearing>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(node->Get<OverlapListener>());
        node->Send("Touched", 1);
        node->Send("Untouched", 1);
    }
}
BENCHMARK(ListenersAndMessagesOnANode);

}  // namespace
