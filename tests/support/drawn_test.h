#pragma once

#include <ostream>

#include "engine/render/drawing.h"
#include "support/engine_test.h"

namespace engine {

inline void PrintTo(const Color32& color, std::ostream* stream) {
    *stream << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

}  // namespace engine

/// Matches a pixel that is this "#rrggbb" or "#rrggbbaa", give or take the device's rounding.
MATCHER_P(Shows, text, "") {
    const engine::Color32 wanted = engine::ToColor32(engine::ParseColor(text).value());
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

/// The engine drawing on real OpenGL, off screen.
class DrawnTest : public EngineTest {
protected:
    explicit DrawnTest(engine::Resolution size = {200, 100}) { options.window = {engine::Display::Offscreen, size}; }

    /// Runs a frame and returns its picture.
    engine::Image Shot() {
        RunFrames();
        return engine::Drawing::Capture();
    }
};
