/*
 * Reads a play script into the steps that the player runs, in two passes. ReadLines makes one flat
 * list, with includes expanded in place and unwanted sections left out; Nest then folds each
 * `repeat` up to its `end` into that step's body, so a block may take its lines from an include.
 */
#include "script.h"

#include <fmt/core.h>

#include <fstream>
#include <span>

namespace playtest {
namespace {

constexpr int kDeepestInclude = 16;

/// Which sections of a file to take. The lines before the first section belong to the whole file only.
struct Selection {
    std::string first;  // Empty for the whole file.
    // Go on through the sections after `first` rather than stop at the next one.
    bool onward = false;
};

std::vector<Step> ReadLines(const std::filesystem::path& file, const Selection& selection, int depth) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    // Stops files that include each other in a circle.
    if (depth > kDeepestInclude) throw std::runtime_error("the scripts include each other without end");

    std::vector<Step> steps;
    bool found = selection.first.empty();
    bool taking = found;
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        // A line of nothing but spaces becomes empty, as npos erases it all, and is skipped below.
        line.erase(0, line.find_first_not_of(' '));
        Step step{fmt::format("{}:{}: {}", file.filename().string(), number, line), Words(line)};
        try {
            if (step.words.Take("section")) {
                const bool isFirst = step.words.Word() == selection.first;
                found |= isFirst;
                // In a file with sections A, B and C, choosing B takes B alone, and `from B` takes
                // B and C.
                taking = isFirst || (taking && (selection.first.empty() || selection.onward));
            } else if (taking && step.words.Take("include")) {
                // Relative to the including file, not to the working directory.
                const std::filesystem::path included = file.parent_path() / step.words.Word();
                Selection part{.onward = step.words.Take("from")};
                if (part.onward || !step.words.AtEnd()) part.first = step.words.Word();
                step.words.ExpectEnd();
                std::ranges::move(ReadLines(included, part, depth + 1), std::back_inserter(steps));
            } else if (taking && !step.words.AtEnd()) {
                steps.push_back(std::move(step));
            }
        } catch (const std::exception& failure) {
            // Each level of include adds its own line in front, so the message shows the way to
            // the failing line.
            throw std::runtime_error(fmt::format("{}\n  {}", step.place, failure.what()));
        }
    }
    if (!found)
        throw std::runtime_error(fmt::format("{} has no section '{}'", file.filename().string(), selection.first));
    return steps;
}

/// Takes steps from the front of `lines`, up to the `end` that closes `opener`.
std::vector<Step> Nest(std::span<Step>& lines, const Step* opener) {
    std::vector<Step> steps;
    while (!lines.empty()) {
        Step step = std::move(lines.front());
        // The span is the caller's own, so it goes on after the inner `end`.
        lines = lines.subspan(1);
        // Looks at a copy, as the player needs the step's words unread.
        if (opener && Words(step.words).Take("end")) return steps;
        if (Words(step.words).Take("repeat")) step.body = Nest(lines, &step);
        steps.push_back(std::move(step));
    }
    if (opener) throw std::runtime_error(fmt::format("{}\n  'end' is missing", opener->place));
    return steps;
}

}  // namespace

std::vector<Step> ReadScript(const std::filesystem::path& file) {
    std::vector<Step> lines = ReadLines(file, {}, 0);
    // Only a view, so `lines` must live until Nest has moved the steps out.
    std::span<Step> rest(lines);
    return Nest(rest, nullptr);
}

}  // namespace playtest
