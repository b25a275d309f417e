/*
 * Loads the same canvas under four platforms and checks which reference width the scaler leaves in
 * ScreenFit.
 */
#include "engine/platform/device.h"
#include "engine/ui/canvas/screen_fit.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using DevicePlatformTest = EngineTest;

TEST_F(DevicePlatformTest, TheLastMatchingResolutionWins) {
    // TvOS matches the first two entries and takes 1920 from the later one. Linux matches none and
    // keeps the 1000 that ScreenFit came with, so the empty mask at the end does not stand for any
    // platform.
    const std::pair<Platform, float> cases[] = {
        {Platform::Android, 800}, {Platform::TvOS, 1920}, {Platform::Other, 640}, {Platform::Linux, 1000}};
    for (const auto& [platform, width] : cases) {
        Device::Current().platform = platform;
        const Ref<Node> canvas = Load(R"(
name: Canvas
components:
  ScreenFit: {referenceSize: [1000, 1]}
  CanvasScalerOnDevicePlatform:
    canvasScaler: .
    canvasResolutions:
      - {deviceMask: [Android, tvOS], referenceResolution: [800, 1]}
      - {deviceMask: tvOS, referenceResolution: [1920, 1]}
      - {deviceMask: Unknown, referenceResolution: [640, 1]}
      - {deviceMask: [], referenceResolution: [1, 1]}
)");
        EXPECT_EQ(canvas->Get<ScreenFit>()->referenceSize.x, width);
    }
}

}  // namespace
