/*
 * Plays a script offscreen and prints what it cost as one line of JSON. The session calls back
 * with each frame's cost; the callback sorts frames into loads, movies and plain play, and gathers
 * the figures in one struct. Once the session is gone, the figures are condensed into means,
 * percentiles and maxima.
 */
#include "bench.h"

#include <sys/resource.h>

#include <unistd.h>

#include <fstream>
#include <numeric>

#include <fmt/core.h>

#include "engine/content/request.h"
#include "engine/platform/movie/movie.h"
#include "engine/render/drawing.h"
#include "player.h"

namespace playtest {
namespace {

/// The value that `fraction` of them do not exceed.
double Percentile(std::vector<double> values, double fraction) {
    // The values come as a copy because nth_element reorders them.
    if (values.empty()) return 0;
    // The nearest rank, counted from 0: of 200 values at 0.99 it is 198 - 1 = 197. The clamp below
    // catches a fraction of 0, which would give -1.
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    const auto at = values.begin() + std::clamp<std::ptrdiff_t>(rank, 0, std::ssize(values) - 1);
    std::ranges::nth_element(values, at);
    return *at;
}

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double MemoryMebibytes() {
    long pages = 0;
    long resident = 0;
    // The second number is the resident size in pages, hence the factor; the first, the total
    // size, is read just to get past it.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double PeakMemoryMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kibibytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The three lists grow together, one entry for each frame of plain play. `load` adds up the load
// in progress and goes back to 0 when it ends.
struct Figures {
    std::vector<double> simulation, whole, allocations;
    int drawCalls = 0;
    double load = 0, longestLoad = 0;
    /// Resident memory after each load, to see that it stays flat.
    std::vector<double> memoryAfterLoads;
};

}  // namespace

void Bench(const std::filesystem::path& script, Settings settings) {
    settings.options.window.display = engine::Display::Offscreen;
    // Pictures and watching would add their own cost to the frames.
    settings.shots.clear();
    settings.watch = false;
    const std::vector<Step> steps = ReadScript(script);
    Figures figures;
    {
        // Declared after the figures and gone before they are printed, so the callback's reference
        // to them holds for as long as it can be called.
        Session session(std::move(settings));
        session.measure = [&](const engine::FrameCost& cost, std::size_t allocations) {
            constexpr double kMilliseconds = 1000;
            // A load is told apart: the frames that end one would hide the cost of plain play.
            const double load = engine::Request::TakeFinishedSeconds() * kMilliseconds;
            const bool playedMovie = engine::Movie::TakePlayedSeconds() > 0;
            // Load times add up over successive frames and are closed by the first frame without
            // any: 40, 25 and 0 ms make one load of 65. Memory is sampled on that closing frame.
            figures.load += load;
            // Counted before the early returns, so the maximum covers loads and movies too.
            figures.drawCalls = std::max(figures.drawCalls, engine::Drawing::DrawCallCount());
            if (load > 0) return;
            if (figures.load > 0) figures.memoryAfterLoads.push_back(MemoryMebibytes());
            figures.longestLoad = std::max(figures.longestLoad, std::exchange(figures.load, 0));
            // A movie shows its own pictures inside the frame that starts it, which measures the movie, not play.
            if (playedMovie) return;
            figures.simulation.push_back(cost.simulation * kMilliseconds);
            figures.whole.push_back(cost.whole * kMilliseconds);
            figures.allocations.push_back(static_cast<double>(allocations));
        };
        Player(session).Play(steps);
    }
    // The doubled braces print as single ones. A load still open when the script ends enters
    // load_ms_max but is not counted in loads, and the figure for the tenth load is 0 if there
    // were fewer.
    fmt::print(
        "{{\"script\": \"{}\", \"frames\": {}, \"sim_ms_mean\": {:.3f}, \"sim_ms_p99\": {:.3f}, \"frame_ms_p50\": "
        "{:.2f}, "
        "\"frame_ms_p99\": {:.2f}, \"draw_calls_max\": {}, \"allocations_per_frame_p50\": {}, \"load_ms_max\": {:.1f}, "
        "\"peak_rss_mib\": {:.1f}, \"loads\": {}, \"rss_mib_after_tenth_load\": {:.1f}, \"rss_mib_after_last_load\": "
        "{:.1f}}}\n",
        script.filename().string(), figures.whole.size(), Mean(figures.simulation),
        Percentile(figures.simulation, 0.99), Percentile(figures.whole, 0.5), Percentile(figures.whole, 0.99),
        figures.drawCalls, Percentile(figures.allocations, 0.5), std::max(figures.longestLoad, figures.load),
        PeakMemoryMebibytes(), figures.memoryAfterLoads.size(),
        figures.memoryAfterLoads.size() > 9 ? figures.memoryAfterLoads[9] : 0,
        figures.memoryAfterLoads.empty() ? 0 : figures.memoryAfterLoads.back());
}

}  // namespace playtest
