#pragma once

#include <array>
#include <vector>

#include "engine/input/control.h"

namespace engine {

/// The pads that are plugged in, and how their controls stand.
class Pads {
public:
    /// Starts the system's pad support, which is slow enough to leave off until a pad may turn up.
    static void StartDriver();

    Pads() = default;
    Pads(const Pads&) = delete;
    Pads& operator=(const Pads&) = delete;
    ~Pads();

    /// Catches up with pads that came or went.
    void Rescan(bool includeReal);

    /// Says whether the pad is one of these.
    bool Set(int instance, Control control, float value);
    float Value(Control control) const;
    int Count() const { return static_cast<int>(pads.size()); }

private:
    static constexpr int kCodesPerKind = 32;
    static constexpr int kKinds = 3;

    struct Pad {
        int instance = 0;
        std::array<float, kKinds * kCodesPerKind> values{};
    };

    static int SlotOf(Control control);

    std::vector<Pad> pads;
};

}  // namespace engine
