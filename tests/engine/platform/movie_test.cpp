#include "engine/platform/movie/movie.h"

#include "engine/input/virtual_devices.h"
#include "support/drawn_test.h"

namespace engine {
namespace {

/// Square; blue, then in its last picture red above white.
constexpr const char* kFlag = "engine/platform/flag.m4v";

class MovieTest : public DrawnTest {
protected:
    /// The screen after a black frame and whatever the movie then showed.
    Image AfterPlaying(
        const char* path, const std::function<void()>& act = [] {}) {
        RunFrames();
        act();
        Movie::Play(path);
        return Drawing::Capture();
    }
};

TEST_F(MovieTest, PlaysToItsLastPictureUprightAndFittedOnBlack) {
    const Image screen = AfterPlaying(kFlag, [] { VirtualMouse::Move({10, 10}); });
    EXPECT_THAT(screen.At(55, 90), Shows("#ff0000"));
    EXPECT_THAT(screen.At(145, 10), Shows("#ffffff"));
    EXPECT_THAT(screen.At(45, 10), Shows("#000000"));
    EXPECT_THAT(screen.At(155, 90), Shows("#000000"));
}

TEST_F(MovieTest, AnyPressSkipsIt) {
    VirtualPad pad;
    const std::function<void()> presses[] = {[] { VirtualKeyboard::Press("X"); },
                                             [] {
                                                 VirtualMouse::Press({5, 5});
                                             },
                                             [] {
                                                 VirtualTouchScreen::Press({5, 5});
                                             },
                                             [&] { pad.Press("a"); }};
    for (const auto& press : presses) EXPECT_THAT(AfterPlaying(kFlag, press).At(100, 10), Shows("#000000"));
}

TEST_F(MovieTest, AMissingOrBrokenFileEndsItAtOnce) {
    WriteFile("broken.m4v", "not a movie");
    for (const char* path : {"missing.m4v", "broken.m4v"})
        EXPECT_THAT(AfterPlaying(path).At(100, 10), Shows("#000000"));
    EXPECT_TRUE(Logged("broken.m4v cannot be played"));
}

}  // namespace
}  // namespace engine
