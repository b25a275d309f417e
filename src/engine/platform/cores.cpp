#include "engine/platform/cores.h"

#include <pthread.h>
#include <sched.h>

#include <fmt/core.h>

#include <fstream>
#include <mutex>
#include <string>

namespace engine::Cores {
namespace {

constexpr int kFewestCores = 4;

// Process-wide, as affinity is, and read by workers: not a `Static`, which each application starts afresh.
struct SetAside {
    std::mutex mutex;
    int core = -1;
    cpu_set_t others{};
};
SetAside setAside;

cpu_set_t Allowed() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    pthread_getaffinity_np(pthread_self(), sizeof cores, &cores);
    return cores;
}

void MoveTo(const cpu_set_t& cores) {
    pthread_setaffinity_np(pthread_self(), sizeof cores, &cores);
}

/// Clears from `cores` each core in a list such as "0-1,8".
void ClearListed(cpu_set_t& cores, const std::string& list) {
    for (std::size_t at = 0; at < list.size();) {
        std::size_t end = list.find(',', at);
        if (end == std::string::npos) end = list.size();
        const std::string range = list.substr(at, end - at);
        const std::size_t dash = range.find('-');
        try {
            const int first = std::stoi(range),
                      last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
            for (int core = first; core <= last && core < CPU_SETSIZE; ++core) CPU_CLR(core, &cores);
        } catch (const std::exception&) {
            return;
        }
        at = end + 1;
    }
}

/// The cores that `core` shares its caches with as hardware threads of one core, itself included.
void ClearHardwareThreadsOf(cpu_set_t& cores, int core) {
    CPU_CLR(core, &cores);
    std::ifstream siblings(fmt::format("/sys/devices/system/cpu/cpu{}/topology/thread_siblings_list", core));
    std::string list;
    if (std::getline(siblings, list)) ClearListed(cores, list);
}

}  // namespace

void StartHelpersElsewhere(FunctionRef<void()> start) {
    const cpu_set_t allowed = Allowed();
    const int core = sched_getcpu();
    cpu_set_t others = allowed;
    if (core >= 0 && core < CPU_SETSIZE && CPU_ISSET(core, &allowed)) ClearHardwareThreadsOf(others, core);
    if (CPU_COUNT(&allowed) < kFewestCores || CPU_COUNT(&others) == 0 || CPU_COUNT(&others) == CPU_COUNT(&allowed))
        return start();
    {
        const std::lock_guard lock(setAside.mutex);
        setAside.core = core;
        setAside.others = others;
    }

    // Threads start with the affinity of the thread that starts them.
    struct Return {
        const cpu_set_t& allowed;
        int core;
        ~Return() {
            // Back onto the core that was kept free, then free to go anywhere again.
            cpu_set_t home;
            CPU_ZERO(&home);
            CPU_SET(core, &home);
            MoveTo(home);
            MoveTo(allowed);
        }
    } returnAfterwards{allowed, core};
    MoveTo(others);
    start();
}

void LeaveGameCore() {
    const std::lock_guard lock(setAside.mutex);
    if (setAside.core >= 0) MoveTo(setAside.others);
}

int GameCore() {
    const std::lock_guard lock(setAside.mutex);
    return setAside.core;
}

}  // namespace engine::Cores
