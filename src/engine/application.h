#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/audio/sound_output.h"
#include "engine/platform/window.h"
#include "engine/scene/clock.h"

namespace engine {

/// Everything about a run that comes from outside, so that tests can pin it.
struct Options {
    std::filesystem::path contentDir;
    /// Laid over the content folder, in order.
    std::vector<std::filesystem::path> bundles;
    /// Where saves and settings live.
    std::filesystem::path dataDir;
    WindowOptions window;
    SoundOutput sound = SoundOutput::None;
    std::uint64_t seed = 0;
    std::optional<Date> date;
    /// The run must repeat exactly, so nothing may depend on how fast the machine is.
    bool fixedClock = false;
};

/// What the latest frame took, in seconds of the main thread's wall clock.
struct FrameCost {
    /// Devices, loads, physics and components: all but the drawing.
    float simulation = 0;
    /// Up to the last pixel, where the picture is waited for.
    float whole = 0;
};

/// The running engine; there is one at a time. Ending it destroys every object and resets every `Static`.
class Application {
public:
    /// Throws when the content folder or a device that the options ask for is missing.
    explicit Application(Options options);
    Application(const Application&) = delete;
    ~Application();

    static Application& Current();
    const Options& GetOptions() const { return options; }

    /// Runs one whole frame that stands for `seconds` of real time.
    void RunFrame(float seconds);
    const FrameCost& LastFrameCost() const { return cost; }

    /// Tells the components that the application went to the background or came back.
    void SetPaused(bool nowPaused);
    bool IsPaused() const { return paused; }
    /// Asks the main loop to end after this frame.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    void ReadDevices();
    void StepPhysics();
    void Update();
    void Draw();
    void EndFrame();

    Options options;
    FrameCost cost;
    bool paused = false;
    bool quitRequested = false;
};

}  // namespace engine
