/*
 * Times rendered frames with the window set to offscreen, using scenes that stress different parts
 * of drawing. One is many small vector pictures, one is a few large translucent quads, and one is
 * a loaded scene whose terrain can be rebuilt on the way. The first two build their nodes and then
 * hand over to a shared loop, which moves the camera and gathers counters. An Application is
 * created first in each benchmark, and the nodes, assets and scenes are made while it lives.
 */
#include <benchmark/benchmark.h>

#include "engine/application.h"
#include "engine/content/assets.h"
#include "engine/content/files.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/vector/picture.h"
#include "engine/render/vector/picture_drawer.h"
#include "engine/render/vector/terrain/terrain.h"
#include "engine/scene/scenes.h"
#include "support/allocations.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

// Both are 23 pixels tall on screen. A software rasteriser's time goes by their triangles, not their pixels.
constexpr std::string_view kLeaf = R"(<svg viewBox="-18 -18 36 36">
  <path d="M0 16 Q-18 0 0 -16 Q18 0 0 16Z" fill="#5a9e57"/>
</svg>)";
// The same leaf path with a circle on top, so the gap between the two captures below is the cost
// of a second shape.
constexpr std::string_view kLeafWithBerry = R"(<svg viewBox="-18 -18 36 36">
  <path d="M0 16 Q-18 0 0 -16 Q18 0 0 16Z" fill="#5a9e57"/>
  <circle cx="3" cy="5" r="5" fill="#f08a4b"/>
</svg>)";

Options OffscreenOptions() {
    return {.contentDir = Files::ProgramFolder() / "content", .window = {Display::Offscreen, {1280, 720}}};
}

// Returns a reference although the local Ref ends here, so callers rely on the node being held
// elsewhere for as long as they use the camera.
Camera& AddCamera() {
    const Ref<Node> node = Node::Create("Camera");
    node->SetPosition(Vec3(0, 0, -10));
    return *node->Add<Camera>();
}

/// Times whole frames, up to their last pixel, under a drifting camera.
void RunFrames(benchmark::State& state, Application& application, Camera& camera) {
    // One frame goes untimed, so work done only on the first frame enters neither the time nor the
    // allocation count, which is read after it.
    application.RunFrame(kFrame);
    const std::size_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        // The sine stays within -1 and 1, so the camera drifts by at most 0.1 units to either
        // side.
        camera.GetNode().SetPosition(Vec2(std::sin(Clock::Now()) * 0.1f, 0));
        application.RunFrame(kFrame);
    }
    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    // kAvgIterations divides the total by the number of iterations: 300 allocations over 100
    // frames are shown as 3.
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["draw calls"] = Drawing::DrawCallCount();
}

// All the nodes share one decoded picture, and differ only in place and angle.
void SmallPictures(benchmark::State& state, std::string_view svg) {
    Application application(OffscreenOptions());
    Camera& camera = AddCamera();
    const Ref<Picture> picture = Assets::Create<Picture>();
    picture->Decode(svg);
    for (int i = 0; i < state.range(); ++i) {
        const Ref<Node> node = Node::Create("Leaf");
        node->SetPosition(camera.HalfViewSize() * Vec2(Random::Between(-1.f, 1.f), Random::Between(-1.f, 1.f)));
        node->SetAngle(Random::Between(0.f, 360.f));
        node->Add<PictureDrawer>()->picture = picture;
    }
    RunFrames(state, application, camera);
    // Window height over twice the camera size gives pixels per unit: 720 pixels and a size of 5
    // would give 72. The counters then describe the geometry for that scale.
    const Geometry& shown = picture->GeometryFor(Window::Size().y / (2 * camera.size));
    // Three entries make one triangle.
    state.counters["triangles each"] = shown.triangles.Count() / 3;
    state.counters["vertices each"] = shown.vertices.Count();
}
// The last macro argument is passed on as `svg`, and Arg sets how many nodes are made. Real time
// is used because CPU time would miss work done on other threads.
BENCHMARK_CAPTURE(SmallPictures, OneShape, kLeaf)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SmallPictures, TwoShapes, kLeafWithBerry)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The opposite load to SmallPictures: few triangles but many pixels. At half alpha, a layer does
// not hide the ones beneath it, so their pixels still count.
void FullScreenLayers(benchmark::State& state) {
    Application application(OffscreenOptions());
    Camera& camera = AddCamera();
    for (int i = 0; i < state.range(); ++i) {
        const Ref<MeshDrawer> layer = Node::Create("Layer")->Add<MeshDrawer>();
        layer->OwnMesh().Edit().AddQuad({-20, -20, 40, 40});
        layer->color = kWhite.WithAlpha(0.5f);
    }
    RunFrames(state, application, camera);
}
BENCHMARK(FullScreenLayers)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

/// With an argument of 1, the ground is laid out and tessellated anew for each frame.
void Meadow(benchmark::State& state) {
    Application application(OffscreenOptions());
    // Mounted before the load, so that the scene can be looked up in this folder too.
    Files::Mount(Files::ProgramFolder() / "test-content");
    Scenes::Load("meadow");
    const Ref<Terrain> ground = Scenes::FindByName("Ground")->Get<Terrain>();
    application.RunFrame(kFrame);
    for (auto _ : state) {
        if (state.range() == 1) ground->Rebuild();
        application.RunFrame(kFrame);
    }
}
BENCHMARK(Meadow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
