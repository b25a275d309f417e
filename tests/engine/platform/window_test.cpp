/*
 * Checks the window's size and coordinates without drawing, and its refusal to open without a
 * display.
 */
#include "engine/platform/window.h"

#include <cstdlib>

#include "support/engine_test.h"

namespace engine {
namespace {

using WindowTest = EngineTest;

TEST_F(WindowTest, HasASizeWithoutDrawingAndCountsFromTheBottom) {
    Window::Resize({800, 600});
    EXPECT_FALSE(Window::Draws());
    // Heights are flipped: 600 - 100 = 500.
    EXPECT_EQ(Window::ToScreen({10, 100}), Vec2(10, 500));
    EXPECT_THAT(Window::Resolutions(), testing::ElementsAre(Resolution{800, 600}));
}

TEST(WindowDeathTest, RefusesToRunUnseenWithoutADisplay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openWithoutDisplay = [] {
        // EXPECT_EXIT runs this in a child process, so the test program keeps its own environment.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
        try {
            Window::Open({Display::Window});
        } catch (const DisplayError& error) {
            fmt::print(stderr, "{}\n", error.what());
            std::_Exit(1);
        }
    };
    // The pattern allows exactly one line of output, and returning normally would fail too.
    EXPECT_EXIT(openWithoutDisplay(), testing::ExitedWithCode(1), "^There is no display[^\n]*\n$");
}

}  // namespace
}  // namespace engine
