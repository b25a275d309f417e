/*
 * Blurs the view and starts the clearing from the first effect's completion callback, so the
 * second tween begins only when the first has ended.
 */
#include "hero/camera/blur_trigger.h"

#include "engine/content/type.h"
#include "hero/camera/camera_controller.h"

namespace Ruvek {

RUVEK_REGISTER(BlurTrigger);

void BlurTrigger::Describe(engine::Type<BlurTrigger>& type) {
    type.Operation("Blur", &BlurTrigger::Blur);
}

void BlurTrigger::Blur() {
    constexpr float kSecondsEachWay = 1;
    CameraController::BlurEffect(true, kSecondsEachWay, [] { CameraController::BlurEffect(false, kSecondsEachWay); });
}

}  // namespace Ruvek
