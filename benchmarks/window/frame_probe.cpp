// Loaded into the game with LD_PRELOAD, it watches the pictures reach the window: when the first one comes after
// the launch, and what the frames cost the whole process, all its threads, once it has shown `RUVEK_PROBE_FRAMES`.
// With `RUVEK_PROBE_LEVEL` set to N it then presses Page Down N - 1 times, Down to leave the row of levels for Play,
// and Return, which plays the Nth level of the menu, and measures as many frames again once the level has had time to
// load and open. The level must be unlocked.
#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using Watch = std::chrono::steady_clock;

/// Frames between pressing Return and measuring the level: its load, and the iris that opens on the dog.
constexpr int kFramesToOpenLevel = 480;

/// Frames between key presses in the menu, so that each page has settled before the next.
constexpr int kFramesBetweenPresses = 30;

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

/// With `RUVEK_PROBE_SHOT` set, the picture of the level's first measured frame goes to that file, as a PPM, to show
/// which level was measured.
void SaveShot(SDL_Window* window) {
    const char* path = std::getenv("RUVEK_PROBE_SHOT");
    if (!path) return;
    using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
    static const auto read = reinterpret_cast<ReadPixels>(dlsym(RTLD_DEFAULT, "glReadPixels"));
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::string pixels(static_cast<std::size_t>(width) * height * 4, '\0');
    constexpr unsigned kRgba = 0x1908;
    constexpr unsigned kUnsignedByte = 0x1401;
    read(0, 0, width, height, kRgba, kUnsignedByte, pixels.data());
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << width << ' ' << height << "\n255\n";
    // Rows come bottom first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) file.write(&pixels[(static_cast<std::size_t>(y) * width + x) * 4], 3);
    }
}

int frames = 0;
Stretch stretch;

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const int wanted = std::getenv("RUVEK_PROBE_FRAMES") ? std::atoi(std::getenv("RUVEK_PROBE_FRAMES")) : 600;
    static const char* const levelText = std::getenv("RUVEK_PROBE_LEVEL");
    static const int level = levelText ? std::max(std::atoi(levelText), 1) : 0;
    // Beyond the first level, Down follows the Page Down presses.
    const int presses = level > 1 ? level + 1 : level;
    const int levelStart = wanted + 1 + (presses - 1) * kFramesBetweenPresses + kFramesToOpenLevel;
    if (frames + 1 == levelStart) SaveShot(window);
    swap(window);
    const int pressing = ++frames - wanted - 1;
    const int press = pressing / kFramesBetweenPresses;
    const SDL_Scancode key = press + 1 == presses ? SDL_SCANCODE_RETURN
                             : press + 1 < level  ? SDL_SCANCODE_PAGEDOWN
                                                  : SDL_SCANCODE_DOWN;
    if (frames == 1) {
        std::fprintf(stderr, "{\"first_frame_ms\": %.0f}\n", SecondsAlive() * 1000);
        stretch = {};
    } else if (frames == wanted + 1) {
        stretch.Report("menu", wanted);
        if (level == 0) std::_Exit(0);
    }
    if (pressing >= 0 && press < presses && pressing % kFramesBetweenPresses == 0) {
        PushKey(window, SDL_KEYDOWN, key);
    } else if (pressing >= 0 && press < presses && pressing % kFramesBetweenPresses == 4) {
        PushKey(window, SDL_KEYUP, key);
    } else if (frames == levelStart) {
        stretch = {};
    } else if (frames == levelStart + wanted) {
        stretch.Report("level", wanted);
        std::_Exit(0);
    }
}
