#include "engine/content/files.h"
#include "engine/input/virtual_devices.h"
#include "engine/platform/movie/movie.h"
#include "support/drawn_test.h"

namespace Ruvek {
namespace {

using namespace engine;

/// The movie before the first level: the dog dreams itself into the paper white that the level fades in from.
class IntroMovieTest : public DrawnTest {
protected:
    IntroMovieTest() : DrawnTest({320, 180}) {}

    Color32 MiddleAfterPlaying(bool skipped = false) {
        RunFrames();
        if (skipped) VirtualKeyboard::Press("Space");
        Movie::Play("intro.m4v");
        return Drawing::Capture().At(160, 90);
    }
};

TEST_F(IntroMovieTest, IsSmallAndEndsOnPaperUnlessSkipped) {
    const auto file = Files::OnDisk("intro.m4v");
    ASSERT_TRUE(file);
    EXPECT_LT(std::filesystem::file_size(*file), 1 << 20);
    EXPECT_THAT(MiddleAfterPlaying(), Shows("#fdfaf1"));

    EXPECT_THAT(MiddleAfterPlaying(true), testing::Not(Shows("#fdfaf1")));
}

}  // namespace
}  // namespace Ruvek
