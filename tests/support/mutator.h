#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

/// Damages a file as a bad disk, a half-done copy or a meddling player would: flipped bytes, cut and doubled runs.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    std::string operator()(std::string text) {
        for (int edits = Pick(1, 4); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = Pick(0, static_cast<int>(text.size()) - 1);
            const std::size_t length = std::min<std::size_t>(Pick(1, 40), text.size() - at);
            switch (Pick(0, 4)) {
                case 0: text[at] = static_cast<char>(Pick(0, 255)); break;
                case 1: text[at] = "{}[]:,\"'-#&<>/\\0\n 9"[Pick(0, 18)]; break;
                case 2: text.erase(at, length); break;
                case 3: text.insert(at, text.substr(at, length)); break;
                default: text.resize(at); break;
            }
        }
        return text;
    }

private:
    int Pick(int least, int most) { return std::uniform_int_distribution(least, most)(random); }

    std::mt19937_64 random;
};
