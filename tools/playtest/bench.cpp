#include "bench.h"

#include <sys/resource.h>

#include <numeric>

#include <fmt/core.h>

#include "engine/content/request.h"
#include "engine/render/drawing.h"
#include "player.h"

namespace playtest {
namespace {

/// The value that `fraction` of them do not exceed.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    const auto at = values.begin() + std::clamp<std::ptrdiff_t>(rank, 0, std::ssize(values) - 1);
    std::ranges::nth_element(values, at);
    return *at;
}

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double PeakMemoryMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

struct Figures {
    std::vector<double> simulation, whole, allocations;
    int drawCalls = 0;
    double load = 0, longestLoad = 0;
};

}  // namespace

void Bench(const std::filesystem::path& script, Settings settings) {
    settings.options.window.display = engine::Display::Offscreen;
    settings.shots.clear();
    settings.watch = false;
    const std::vector<Step> steps = ReadScript(script);
    Figures figures;
    {
        Session session(std::move(settings));
        session.measure = [&](const engine::FrameCost& cost, std::size_t allocations) {
            constexpr double kMilliseconds = 1000;
            // A load is told apart: the frames that end one would hide the cost of plain play.
            const double load = engine::Request::TakeFinishedSeconds() * kMilliseconds;
            figures.load += load;
            figures.drawCalls = std::max(figures.drawCalls, engine::Drawing::DrawCallCount());
            if (load > 0) return;
            figures.longestLoad = std::max(figures.longestLoad, std::exchange(figures.load, 0));
            figures.simulation.push_back(cost.simulation * kMilliseconds);
            figures.whole.push_back(cost.whole * kMilliseconds);
            figures.allocations.push_back(static_cast<double>(allocations));
        };
        Player(session).Play(steps);
    }
    fmt::print(
        "{{\"script\": \"{}\", \"frames\": {}, \"sim_ms_mean\": {:.3f}, \"sim_ms_p99\": {:.3f}, \"frame_ms_p50\": "
        "{:.2f}, "
        "\"frame_ms_p99\": {:.2f}, \"draw_calls_max\": {}, \"allocations_per_frame_p50\": {}, \"load_ms_max\": {:.1f}, "
        "\"peak_rss_mib\": {:.1f}}}\n",
        script.filename().string(), figures.whole.size(), Mean(figures.simulation),
        Percentile(figures.simulation, 0.99), Percentile(figures.whole, 0.5), Percentile(figures.whole, 0.99),
        figures.drawCalls, Percentile(figures.allocations, 0.5), std::max(figures.longestLoad, figures.load),
        PeakMemoryMebibytes());
}

}  // namespace playtest
