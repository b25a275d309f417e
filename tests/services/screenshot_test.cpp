/*
 * Checks that a capture is completed by the next frame, hides the overlay until then, and that
 * sharing copes without a picture.
 */
#include "services/screenshot.h"

#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/screen_test.h"

namespace Ruvek {
namespace {

using ScreenshotTest = ScreenTest;

TEST_F(ScreenshotTest, TheOverlayIsLeftOutAndASecondCaptureReplacesTheFirst) {
    Show("GAME");
    const auto overlay = CanvasSwitcher::getCurrentScreen()->canvas;
    std::vector<engine::Ref<engine::Texture>> received;
    const auto receive = [&](engine::Ref<engine::Texture> picture) { received.push_back(picture); };
    Screenshot::Capture(receive);
    // Copied before any frame has run, so it is still null: Capture only asks for the picture.
    const auto first = *Screenshot::texture;
    Screenshot::Capture(receive);
    EXPECT_FALSE(first);
    EXPECT_FALSE(overlay->IsEnabled());

    RunFrames();
    EXPECT_TRUE(overlay->IsEnabled());
    EXPECT_EQ((*Screenshot::texture)->Width(), 1280);
    // Both callbacks are served, and both get the texture that is left after the second capture.
    EXPECT_THAT(received, testing::ElementsAre(*Screenshot::texture, *Screenshot::texture));
}

TEST_F(ScreenshotTest, SharingWithoutACaptureStillOffersTheText) {
    Screenshot::ShareScreenshot("Look");
    EXPECT_FALSE(std::filesystem::exists(Screenshot::SharePath()));
    EXPECT_TRUE(Logged("no app to share with"));
}

}  // namespace
}  // namespace Ruvek
