/*
 * Works out evenly spaced stops once at the start and pulls a nearby scroll value onto one of
 * them. `Snapped` only computes; each `ScreenSnap` reads a position, has it snapped and writes it
 * back. Snapping and `setScreen` both rely on the list that `OnStart` fills.
 */
#include "ui/scrolling/scroll_snap.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/ui/controls/scroller.h"
#include "engine/ui/controls/track_control.h"

namespace Ruvek {

RUVEK_REGISTER(ScrollbarSnap);
RUVEK_REGISTER(ScrollRectSnapZ);

void ScrollStops::Describe(engine::Type<ScrollStops>& type) {
    type.Field("screenSize", &ScrollStops::screenSize)
        .Field("mainScrollbar", &ScrollStops::mainScrollbar)
        .Field("snapValue", &ScrollStops::snapValue);
}

void ScrollStops::OnStart() {
    // Nine stops lie 1/8 = 0.125 apart. A single stop gets a step of 0, which avoids a division by
    // zero, and lies at 0.
    screenSteps = screenSize > 1 ? 1 / static_cast<float>(screenSize - 1) : 0;
    for (int i = 0; i < screenSize; ++i) screenScrollValue.push_back(static_cast<float>(i) * screenSteps);
}

float ScrollStops::Snapped(float value) const {
    // With a step of 0.125 and a `snapValue` of 4 the reach is 0.03125, so 0.27 becomes 0.25 while
    // 0.3 stays as it is.
    const float reach = screenSteps / static_cast<float>(snapValue);
    for (const float stop : screenScrollValue) {
        if (std::abs(value - stop) <= reach) value = stop;
    }
    return value;
}

void ScrollbarSnap::Describe(engine::Type<ScrollbarSnap>& type) {
    type.Base<ScrollStops>()
        .Operation("ScreenSnap", &ScrollbarSnap::ScreenSnap)
        .Operation("setScreen", &ScrollbarSnap::setScreen);
}

void ScrollbarSnap::ScreenSnap() {
    mainScrollbar->SetValue(Snapped(mainScrollbar->Value()));
}

void ScrollbarSnap::setScreen(int index) {
    // With nine stops, index 2 gives 0.25 and index 20 gives the last stop, 1.
    mainScrollbar->SetValue(screenScrollValue[engine::Clamp(index, 0, screenScrollValue.Count() - 1)]);
}

void ScrollRectSnapZ::Describe(engine::Type<ScrollRectSnapZ>& type) {
    type.Base<ScrollStops>()
        .Field("mainScrollRect", &ScrollRectSnapZ::mainScrollRect)
        .Operation("ScreenSnap", &ScrollRectSnapZ::ScreenSnap);
}

void ScrollRectSnapZ::ScreenSnap() {
    const float position = mainScrollRect->Position().x;
    engine::Log::Info("NormalizedPosition: {}", position);
    // Setting the position would also stop a glide that no stop has caught.
    if (Snapped(position) != position) mainScrollRect->SetHorizontalPosition(Snapped(position));
}

}  // namespace Ruvek
