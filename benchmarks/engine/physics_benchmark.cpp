/*
 * Times a physics step together with a batch of ray casts in a level assembled from repeated
 * stretches of ground, triggers, blocks and moving bodies. The stretches are laid side by side
 * along x, then the world runs untimed for a while before measuring starts. Allocations are
 * counted around the same work that is timed.
 */
#include <benchmark/benchmark.h>

#include "engine/application.h"
#include "engine/content/files.h"
#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rect_collider.h"
#include "support/allocations.h"

namespace {

using namespace engine;

// 20 stretches of 25 colliders make the five hundred.
constexpr int kStretches = 20;
constexpr float kStretchLength = 20;

template <class T>
Ref<T> Place(Vec2 position) {
    const Ref<Node> node = Node::Create("thing");
    node->SetPosition(position);
    return node->Add<T>();
}

/// 25 colliders: rolling ground, zones, fixed blocks, a resting and a turning platform, and a crate.
void BuildStretch(float start) {
    // The outline starts at the bottom right, goes to the bottom left, then follows the surface
    // from left to right, so it closes without crossing itself. A step of 0.25 is exact in binary,
    // so the last point falls exactly on x = 20.
    Contour ground{{kStretchLength, -3}, {0, -3}};
    for (float x = 0; x <= kStretchLength; x += 0.25f) ground.emplace_back(x, 0.2f * std::sin(x));
    Place<PolygonCollider>({start, 0})->SetPaths({ground});
    for (float x = 0; x < 15; ++x) Place<CircleCollider>({start + x, 0.5f})->SetTrigger(true);
    for (float x = 0; x < 6; ++x) Place<RectCollider>({start + 3 * x, 3});
    // `turn` sets both the speed and the place: 0 gives a still platform at the start, 20 a
    // turning one 5 units further on.
    for (const float turn : {0.f, 20.f}) {
        const Ref<Body> platform = Place<RectCollider>({start + turn / 4, 2})->GetNode().Add<Body>();
        platform->SetKinematic(true);
        platform->SetAngularVelocity(turn);
    }
    Place<RectCollider>({start + 11, 1})->GetNode().Add<Body>();
}

/// The whole frame is timed, with as many rays as the hero casts.
void PhysicsStepWithFiveHundredColliders(benchmark::State& state) {
    Application application({.contentDir = Files::ProgramFolder() / "content",
                             .dataDir = std::filesystem::temp_directory_path() / "ruvek-benchmark",
                             .fixedClock = true});
    for (int i = 0; i < kStretches; ++i) BuildStretch(kStretchLength * static_cast<float>(i));
    // Lets the crates fall and come to rest, so that the timed steps see a settled world.
    for (int i = 0; i < 1000; ++i) application.RunFrame(Clock::kPhysicsStep);

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        // The rays start at height 0 between x = 17 and 17.475, where the ground of the first
        // stretch lies about 0.2 lower.
        for (float ray = 0; ray < 20; ++ray)
            benchmark::DoNotOptimize(Physics::CastRay({17 + ray / 40, 0}, {0, -1}, 0.5f));
        application.RunFrame(Clock::kPhysicsStep);
        allocations += AllocationCount() - before;
    }
    // A sum over all iterations, not an average: 2 allocations a frame over 500 frames would show
    // as 1000.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(PhysicsStepWithFiveHundredColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
