/*
 * Times offscreen frames of two scenes: one filled in code with thousands of nodes that share a
 * picture, and one loaded by name with a terrain that may be rebuilt before each frame. Both start
 * the application from the same options and run one frame before the timed loop, so that
 * first-frame work stays out of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/application.h"
#include "engine/content/assets.h"
#include "engine/content/files.h"
#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/vector/picture.h"
#include "engine/render/vector/picture_drawer.h"
#include "engine/render/vector/terrain/terrain.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr float kFrame = 1.f / 60;

Options DrawnOffscreen() {
    Options options;
    options.contentDir = Files::ProgramFolder() / "content";
    // Given as a bundle at the start, the folder needs no separate mount before assets or scenes
    // are loaded.
    options.bundles = {Files::ProgramFolder() / "test-content"};
    options.fixedClock = true;
    options.window.display = Display::Offscreen;
    return options;
}

/// The goal without a GPU is 16 ms and 10 draw calls.
void TwoThousandPictures(benchmark::State& state) {
    Application application(DrawnOffscreen());
    const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    camera->GetNode().SetPosition(Vec3(0, 0, -10));
    // Loaded once and shared by all the nodes, so the load is not repeated for each of them.
    const Ref<Picture> tuft = Assets::Load<Picture>("scenes/meadow/tuft.svg");
    for (int i = 0; i < 2000; ++i) {
        const Ref<Node> node = Node::Create("Tuft");
        node->SetPosition(camera->HalfViewSize() * Vec2{Random::Between(-1, 1), Random::Between(-1, 1)});
        node->Add<PictureDrawer>()->picture = tuft;
    }
    application.RunFrame(kFrame);
    for (auto _ : state) application.RunFrame(kFrame);
    // Read once after the loop, so it is not an average over the iterations.
    state.counters["draw calls"] = Drawing::DrawCallCount();
    state.counters["triangles each"] = tuft->GeometryFor(72).triangles.Count() / 3;
}
BENCHMARK(TwoThousandPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

/// With an argument of 1, the ground is laid out and tessellated anew for each frame.
void Meadow(benchmark::State& state) {
    Application application(DrawnOffscreen());
    Scenes::Load("meadow");
    const Ref<Terrain> ground = Scenes::FindByName("Ground")->Get<Terrain>();
    application.RunFrame(kFrame);
    for (auto _ : state) {
        // The rebuild is inside the timed part: the difference between the results for 1 and 0 is
        // its cost.
        if (state.range(0) == 1) ground->Rebuild();
        application.RunFrame(kFrame);
    }
}
// Each Arg registers a run of its own, first without the rebuild and then with it.
BENCHMARK(Meadow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
