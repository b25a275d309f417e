/*
 * Plays short movies to their end and judges them by the picture left on the screen. AfterPlaying
 * draws a frame first, so that a movie that shows nothing leaves black, then acts, plays and
 * captures. Input made by act is thus already waiting when the movie starts. The tests of odd and
 * damaged files alter the bytes that FlagFile reads and write them out under new names.
 */
#include "engine/platform/movie/movie.h"

#include <fstream>
#include <iterator>

#include "engine/content/files.h"
#include "engine/input/virtual_devices.h"
#include "support/drawn_test.h"
#include "support/mutator.h"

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

    static std::string FlagFile() {
        // Binary mode keeps each byte as it is, which the offsets and mutations below depend on.
        std::ifstream in(*Files::OnDisk(kFlag), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(MovieTest, PlaysToItsLastPictureUprightAndFittedOnBlack) {
    // The square picture leaves black at both sides. Moving the mouse must not count as a press,
    // or the last picture would not appear.
    const Image screen = AfterPlaying(kFlag, [] { VirtualMouse::Move({10, 10}); });
    EXPECT_THAT(screen.At(55, 90), Shows("#ff0000"));
    EXPECT_THAT(screen.At(145, 10), Shows("#ffffff"));
    EXPECT_THAT(screen.At(45, 10), Shows("#000000"));
    EXPECT_THAT(screen.At(155, 90), Shows("#000000"));
}

TEST_F(MovieTest, PicturesOfAnotherSizeThanTheFileSaysAreStretchedToIt) {
    // A width that is no multiple of the converter's blocks also takes the slower way to the screen.
    std::string flag = FlagFile();
    // Searching from stsd passes over an earlier avc1 among the file's brands. In the sample
    // entry, 24 bytes lie between that name and the width and height, each a big-endian 16-bit
    // number, so the new bytes say 100 by 50.
    const std::size_t size = flag.find("avc1", flag.find("stsd")) + 4 + 24;
    flag.replace(size, 4, std::string{0, 100, 0, 50});
    WriteFile("wide.m4v", flag);
    const Image screen = AfterPlaying("wide.m4v");
    EXPECT_THAT(screen.At(5, 90), Shows("#ff0000"));
    EXPECT_THAT(screen.At(195, 10), Shows("#ffffff"));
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
    // This point is white once the movie has played to its end, so black shows that it was
    // skipped.
    for (const auto& press : presses) EXPECT_THAT(AfterPlaying(kFlag, press).At(100, 10), Shows("#000000"));
}

TEST_F(MovieTest, AMissingOrBrokenFileEndsItAtOnce) {
    WriteFile("broken.m4v", "not a movie");
    for (const char* path : {"missing.m4v", "broken.m4v"})
        EXPECT_THAT(AfterPlaying(path).At(100, 10), Shows("#000000"));
    EXPECT_TRUE(Logged("broken.m4v cannot be played"));
}

TEST_F(MovieTest, DamagedFilesEndItOrPlayOnAndNeverCrash) {
    const std::string flag = FlagFile();
    Mutator mutate(3);
    constexpr int kMutants = 100;
    int refused = 0;
    for (int i = 0; i < kMutants; ++i) {
        // A name for each mutant keeps Logged from finding the message of an earlier one.
        const std::string name = fmt::format("damaged{}.m4v", i);
        WriteFile(name, mutate(flag));
        Movie::Play(name);
        refused += Logged(name + " cannot be played");
    }
    // Damage to the pictures plays on; damage to the index is told of.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, kMutants);
}

}  // namespace
}  // namespace engine
