#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "words.h"

namespace playtest {

/// One line of a script.
struct Step {
    /// "file:line: text".
    std::string place;
    Words words;
    /// What a `repeat` repeats.
    std::vector<Step> body;
};

/// Reads a script with its includes spliced in. Throws, naming the line, when it is malformed.
std::vector<Step> ReadScript(const std::filesystem::path& file);

}  // namespace playtest
