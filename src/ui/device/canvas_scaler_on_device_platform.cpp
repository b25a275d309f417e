/*
 * Picks a canvas's reference size once, on waking, by testing each entry's platform mask against
 * the running platform. Without a match the canvas keeps the size it already had.
 */
#include "ui/device/canvas_scaler_on_device_platform.h"

#include "engine/content/type.h"
#include "engine/ui/canvas/screen_fit.h"

namespace Ruvek {

void CanvasResolution::Describe(engine::Type<CanvasResolution>& type) {
    type.Field("deviceMask", &CanvasResolution::deviceMask)
        .Field("referenceResolution", &CanvasResolution::referenceResolution);
}

RUVEK_REGISTER(CanvasScalerOnDevicePlatform);

void CanvasScalerOnDevicePlatform::Describe(engine::Type<CanvasScalerOnDevicePlatform>& type) {
    type.Field("canvasResolutions", &CanvasScalerOnDevicePlatform::canvasResolutions)
        .Field("canvasScaler", &CanvasScalerOnDevicePlatform::canvasScaler);
}

void CanvasScalerOnDevicePlatform::OnWake() {
    for (const CanvasResolution& entry : canvasResolutions) {
        // There is no break: on Android, an entry for Android and iPhone followed by one for
        // Android alone leaves the second size in place.
        if (DevicePlatformUtils::Contains(entry.deviceMask, DevicePlatformUtils::platform())) {
            canvasScaler->referenceSize = entry.referenceResolution;
        }
    }
}

}  // namespace Ruvek
