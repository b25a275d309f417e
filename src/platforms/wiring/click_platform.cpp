/*
 * Raises `onTap` for a press by the primary pointer, so further fingers do nothing, and also
 * whenever `Tap` is called as an operation.
 */
#include "platforms/wiring/click_platform.h"

#include "engine/content/type.h"
#include "platforms/core_platform.h"

namespace Ruvek {

RUVEK_REGISTER(ClickPlatform);

void ClickPlatform::Describe(engine::Type<ClickPlatform>& type) {
    type.Field("platform", &ClickPlatform::platform)
        .Field("onTap", &ClickPlatform::onTap)
        .Operation("Tap", &ClickPlatform::Tap);
}

void ClickPlatform::OnPointerDown(const engine::Pointer& pointer) {
    if (pointer.IsPrimary()) Tap();
}

}  // namespace Ruvek
