// Loaded into the game with LD_PRELOAD, it watches the pictures reach the window: when the first one comes after
// the launch, and what the frames cost the whole process, all its threads, once it has shown `RUVEK_PROBE_FRAMES`.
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

int frames = 0;
Watch::time_point firstFrame;
double cpuAtFirstFrame = 0;
double mainThreadCpuAtFirstFrame = 0;

}  // namespace

extern "C" int SDL_GL_SwapWindow(void* window) {
    static const auto swap = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const int wanted = std::getenv("RUVEK_PROBE_FRAMES") ? std::atoi(std::getenv("RUVEK_PROBE_FRAMES")) : 600;
    const int result = swap(window);
    if (++frames == 1) {
        std::fprintf(stderr, "{\"first_frame_ms\": %.0f}\n", SecondsAlive() * 1000);
        firstFrame = Watch::now();
        cpuAtFirstFrame = CpuSeconds();
        mainThreadCpuAtFirstFrame = CpuSeconds(RUSAGE_THREAD);
    } else if (frames == wanted + 1) {
        const double wall = std::chrono::duration<double>(Watch::now() - firstFrame).count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // A main thread that spun while it waited would use the whole of each frame's time.
        std::fprintf(
            stderr,
            "{\"frames_per_second\": %.1f, \"cpu_ms_per_frame\": %.2f, \"main_thread_cpu_ms_per_frame\": %.2f, "
            "\"peak_rss_mib\": %.1f}\n",
            wanted / wall, (CpuSeconds() - cpuAtFirstFrame) * 1000 / wanted,
            (CpuSeconds(RUSAGE_THREAD) - mainThreadCpuAtFirstFrame) * 1000 / wanted, usage.ru_maxrss / 1024.0);
        std::_Exit(0);
    }
    return result;
}
