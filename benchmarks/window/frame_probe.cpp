// Loaded into the game with LD_PRELOAD, it watches the pictures reach the window: when the first one comes after
// the launch, and what the frames cost the whole process, all its threads, once it has shown `RUVEK_PROBE_FRAMES`.
// With `RUVEK_PROBE_LEVEL` set it then presses Return, which plays the level that the menu shows, and measures as
// many frames again once the level has had time to load and open.
#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using Watch = std::chrono::steady_clock;

/// Frames between pressing Return and measuring the level: its load, and the iris that opens on the dog.
constexpr int kFramesToOpenLevel = 480;

/// Of all threads, or of the calling one.
double CpuSeconds(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Seconds since the process began, from the kernel's own record of its start.
double SecondsAlive() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && stat >> field; ++i) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - started;
}

/// A run of frames being measured.
struct Stretch {
    Watch::time_point start = Watch::now();
    double cpu = CpuSeconds();
    double mainThreadCpu = CpuSeconds(RUSAGE_THREAD);

    void Report(const char* place, int frames) const {
        const double wall = std::chrono::duration<double>(Watch::now() - start).count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // A main thread that spun while it waited would use the whole of each frame's time.
        std::fprintf(stderr,
                     "{\"at\": \"%s\", \"frames_per_second\": %.1f, \"cpu_ms_per_frame\": %.2f, "
                     "\"main_thread_cpu_ms_per_frame\": %.2f, \"peak_rss_mib\": %.1f}\n",
                     place, frames / wall, (CpuSeconds() - cpu) * 1000 / frames,
                     (CpuSeconds(RUSAGE_THREAD) - mainThreadCpu) * 1000 / frames, usage.ru_maxrss / 1024.0);
    }
};

/// As the window system would, so that the game takes it for a real key. The game brings SDL.
void PushKey(SDL_Window* window, Uint32 type, SDL_Scancode key) {
    SDL_Event event{};
    event.key.type = type;
    event.key.windowID = SDL_GetWindowID(window);
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    event.key.keysym.sym = SDL_GetKeyFromScancode(key);
    SDL_PushEvent(&event);
}

int frames = 0;
Stretch stretch;

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const int wanted = std::getenv("RUVEK_PROBE_FRAMES") ? std::atoi(std::getenv("RUVEK_PROBE_FRAMES")) : 600;
    static const bool intoLevel = std::getenv("RUVEK_PROBE_LEVEL") != nullptr;
    swap(window);
    const int levelStart = wanted + 1 + kFramesToOpenLevel;
    if (++frames == 1) {
        std::fprintf(stderr, "{\"first_frame_ms\": %.0f}\n", SecondsAlive() * 1000);
        stretch = {};
    } else if (frames == wanted + 1) {
        stretch.Report("menu", wanted);
        if (!intoLevel) std::_Exit(0);
        PushKey(window, SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    } else if (frames == wanted + 5) {
        PushKey(window, SDL_KEYUP, SDL_SCANCODE_RETURN);
    } else if (frames == levelStart) {
        stretch = {};
    } else if (frames == levelStart + wanted) {
        stretch.Report("level", wanted);
        std::_Exit(0);
    }
}
