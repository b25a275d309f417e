#pragma once

#include "engine/scene/component.h"
#include "ui/device/device_platform.h"

namespace engine {
class ScreenFit;
}

namespace Ruvek {

struct CanvasResolution {
    static void Describe(engine::Type<CanvasResolution>& type);

    DevicePlatform deviceMask{};
    engine::Vec2 referenceResolution;
};

/// Gives a canvas the reference size for the running platform. Of several that match, the last wins.
class CanvasScalerOnDevicePlatform : public engine::Component {
public:
    static void Describe(engine::Type<CanvasScalerOnDevicePlatform>& type);

    engine::List<CanvasResolution> canvasResolutions;
    engine::Ref<engine::ScreenFit> canvasScaler;

private:
    void OnWake() override;
};

}  // namespace Ruvek
