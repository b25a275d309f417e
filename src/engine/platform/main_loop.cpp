#include "engine/platform/main_loop.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/application.h"
#include "engine/base/static.h"

namespace engine {
namespace {

constexpr auto kNapWhileHidden = std::chrono::milliseconds(50);

Static<int> targetRate{60};
std::atomic<bool> stopSignalled;

/// Leaves the events in the queue: the frame that reads them must still see every release.
bool SystemHasNews() {
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_WINDOWEVENT) || SDL_HasEvents(SDL_QUIT, SDL_APP_DIDENTERFOREGROUND);
}

}  // namespace

int FramePacer::TargetRate() {
    return *targetRate;
}

void FramePacer::SetTargetRate(int framesPerSecond) {
    targetRate = std::max(framesPerSecond, 1);
}

float FramePacer::WaitForFrame() {
    std::this_thread::sleep_until(due);
    const TimePoint now = std::chrono::steady_clock::now();
    // Counting on from the time that was due keeps the rate exact, but a long frame is not made up for.
    due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / TargetRate(), now);
    return std::chrono::duration<float>(now - std::exchange(latest, now)).count();
}

void RunMainLoop(Application& application) {
    stopSignalled = false;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopSignalled = true; });

    FramePacer pacer;
    while (!application.QuitRequested() && !stopSignalled) {
        if (application.IsPaused() && !SystemHasNews()) {
            std::this_thread::sleep_for(kNapWhileHidden);
            pacer = {};
        } else {
            application.RunFrame(pacer.WaitForFrame());
        }
    }
}

}  // namespace engine
