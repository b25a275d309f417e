/*
 * Starts the engine, runs its frames and takes it down again. The constructor mounts the content
 * before it opens any device, and the destructor undoes the run in an order that lets components
 * save and clean up. `RunFrame` fixes the sequence of a frame: devices, finished requests, physics
 * steps, components, drawing, then clean-up. The systems it calls keep their own state, so this
 * order is what they rely on to see each other's results.
 */
#include "engine/application.h"

#include <fmt/core.h>
#include <malloc.h>

#include <chrono>
#include <stdexcept>

#include "engine/animation/animation_driver.h"
#include "engine/animation/tween.h"
#include "engine/audio/openal/sound_device.h"
#include "engine/audio/sounds.h"
#include "engine/content/assets.h"
#include "engine/content/files.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/cores.h"
#include "engine/platform/large_pages.h"
#include "engine/platform/preferences.h"
#include "engine/render/drawing.h"
#include "engine/render/gui.h"
#include "engine/scene/component.h"
#include "engine/scene/passes.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_router.h"

namespace engine {
namespace {

Application* current = nullptr;

void MountOrThrow(const std::filesystem::path& path) {
    if (!Files::Mount(path)) throw std::runtime_error(fmt::format("cannot read the content at {}", path.string()));
}

}  // namespace

Application::Application(Options newOptions) : options(std::move(newOptions)) {
#ifdef __GLIBC__
    // Pictures and sounds are decoded into large buffers that come and go with each load. Left alone, the allocator
    // raises its threshold for mapping such buffers on their own once one is freed, and later ones leave holes in the
    // heap that it cannot give back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    LargePages::HoldCode();
    // Mounts are global, so those of an earlier application in the same process have to go first.
    Files::UnmountAll();
    MountOrThrow(options.contentDir);
    for (const auto& bundle : options.bundles) MountOrThrow(bundle);
    Cores::StartHelpersElsewhere([&] {
        Input::Open();
        Window::Open(options.window);
        SoundDevice::Open(options.sound);
    });
    current = this;
    if (!options.dataDir.empty()) Preferences::Open(options.dataDir);
    Random::Seed(options.seed);
    Clock::SetToday(options.date);
}

Application::~Application() {
    // Components hear of the end while their scenes still stand. Preferences are flushed after the
    // scenes are gone, so that what `OnQuit` or the destruction stores is written too.
    Passes::Run(Hook::Quit, &Component::OnQuit);
    Scenes::DestroyAll();
    Preferences::Flush();
    Request::DropAll();
    Assets::DestroyAll();
    Object::FreeRetired();
    StaticBase::ResetAll();
    // Cleared last, so that code run by the steps above can still call `Current`.
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("no application is running");
    return *current;
}

void Application::SetPaused(bool nowPaused) {
    // A repeated call changes nothing and notifies nobody. `paused` already has its new value when
    // `OnPause` runs.
    if (std::exchange(paused, nowPaused) == nowPaused) return;
    Passes::Run(Hook::Pause, [&](Component& component) { component.OnPause(nowPaused); });
    Sounds::SetSuspended(nowPaused);
    // A system may end an application in the background without its destructor running.
    if (nowPaused) Preferences::Flush();
}

// `seconds` is what the frame stands for, while `cost` is measured on a steady clock and does not
// feed back into it. A frame may hold no physics step or several.
void Application::RunFrame(float seconds) {
    using Watch = std::chrono::steady_clock;
    const Watch::time_point start = Watch::now();
    const auto since = [&] { return std::chrono::duration<float>(Watch::now() - start).count(); };
    Clock::BeginFrame(seconds);
    ReadDevices();
    Request::FinishDue(options.fixedClock);

    while (Clock::NextPhysicsStep()) StepPhysics();
    // Frames seldom end on a step, so the bodies are shown part of the way, by the fraction that
    // the clock gives.
    PhysicsWorld::Current().ShowBodies(Clock::PhysicsFraction());

    Update();
    cost.simulation = since();

    Draw();

    EndFrame();
    cost.whole = since();
}

void Application::ReadDevices() {
    const SystemRequests requests = Input::Read();
    Window::Refresh();
    // `suspended` is empty when the system said nothing about it, and then the pause stays as it
    // is.
    if (requests.suspended) SetPaused(*requests.suspended);
    if (requests.quit) RequestQuit();
}

void Application::StepPhysics() {
    PhysicsWorld& world = PhysicsWorld::Current();
    // The last frame left the bodies shown at a fraction of a step. They are brought to its end
    // before `OnPhysicsStep` looks at them.
    world.ShowBodies(1);
    Passes::Run(Hook::PhysicsStep, &Component::OnPhysicsStep);
    world.Step();
    Scheduler::ResumeAfterPhysicsStep();
}

// New components start before their first `OnFrame`. Tweens and animators move after it, so a
// tween begun in `OnFrame` already advances in this frame, and `OnLateFrame` sees where things
// ended up. Destroyed objects go before the layout, which then has no need to place them.
void Application::Update() {
    Passes::RunStarts();
    EventRouter::RouteFrame();
    Passes::Run(Hook::Frame, &Component::OnFrame);
    Scheduler::ResumeInFrame();
    Scheduler::RunScheduledCalls();
    Tween::AdvanceAll(Clock::Delta());
    AnimationDriver::AdvanceAll();

    Passes::Run(Hook::LateFrame, &Component::OnLateFrame);
    RunDeferredDestruction();
    Canvas::LayOutAll();
}

void Application::Draw() {
    Drawing::DrawCameras();
    Canvas::DrawOverlays();
    // Where there is no mouse, the first finger works the immediate GUI in its place.
    const ButtonState& click = Input::Mouse(MouseButton::Left);
    const std::span<const Touch> touches = Input::Touches();
    // `pressed` counts beside `held`, so that a click let go within the same frame is not lost.
    if (click.held || click.pressed || touches.empty()) {
        Gui::Run(Input::MousePosition(), click.held || click.pressed);
    } else {
        // A finger that has just lifted still gives its position, with the button up, so the GUI
        // learns where it was released.
        Gui::Run(touches.front().position, !touches.front().lifted);
    }
}

void Application::EndFrame() {
    Scheduler::ResumeAtFrameEnd();
    // A second round, for what the code resumed just above has destroyed.
    RunDeferredDestruction();
    // Takes real time, where tweens take the clock's `Delta`.
    Sounds::Advance(Clock::RealDelta());
    Drawing::Present();
    Object::FreeRetired();
}

}  // namespace engine
