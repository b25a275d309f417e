/*
 * Shapes a slider's rail around its handle, and links a slider to a scrollbar. SliderFill listens
 * for value changes, works out the gap from the current rectangles and moves the anchors of the
 * two pieces, so it holds no layout that could go stale between changes. Each change also sets the
 * rail to full alpha, which OnFrame then lowers. SliderScrollbarBridge passes the new value of
 * either control to the other.
 */
#include "ui/widgets/sliders.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/track_control.h"

namespace Ruvek {

RUVEK_REGISTER(SliderFill);
RUVEK_REGISTER(SliderScrollbarBridge);

void SliderFill::Describe(engine::Type<SliderFill>& type) {
    type.Field("slider", &SliderFill::slider)
        .Field("handleSlideArea", &SliderFill::handleSlideArea)
        .Field("fillArea", &SliderFill::fillArea)
        .Field("fill1", &SliderFill::fill1)
        .Field("fill2", &SliderFill::fill2)
        .Field("canvasGroup", &SliderFill::canvasGroup)
        .Field("handleSize", &SliderFill::handleSize)
        .Field("railDiff", &SliderFill::railDiff)
        .Field("min", &SliderFill::min)
        .Field("max", &SliderFill::max)
        .Operation("onSliderChange", &SliderFill::onSliderChange);
}

void SliderFill::onSliderChange(float value) {
    using Direction = engine::TrackControl::Direction;
    if (slider->direction == Direction::LeftToRight) PlacePieces(engine::kHorizontal, value);
    if (slider->direction == Direction::BottomToTop) PlacePieces(engine::kVertical, value);
    if (canvasGroup) canvasGroup->alpha = 1;
}

void SliderFill::OnWake() {
    slider->onChanged.Listen(this, &SliderFill::onSliderChange);
}

void SliderFill::OnStart() {
    StartRoutine(init());
}

void SliderFill::OnFrame() {
    // Real time lets the rail fade even while game time is slowed or stopped. The clamp keeps
    // alpha from going below 0.
    if (canvasGroup) canvasGroup->alpha = engine::Clamp01(canvasGroup->alpha - engine::Clock::RealDelta());
}

engine::Routine SliderFill::init() {
    co_await engine::EndOfFrame();  // The rectangles have their sizes by then.
    // Places the pieces once without a change of value, which also lights the rail at the start.
    onSliderChange(slider->Value());
}

void SliderFill::PlacePieces(int axis, float value) {
    const float length = fillArea->Size()[axis];
    // A rail without length has no fractions to work out, and the pieces stay as they are.
    if (length <= 0) return;

    // All as fractions of that length. The gap is as long as the handle is thick.
    handleSize = slider->handle->Size()[1 - axis] / length;
    railDiff = (length - handleSlideArea->Size()[axis]) / length;
    // With a rail of 200, a slide area of 180 and a handle 10 thick, handleSize is 0.05 and
    // railDiff 0.1. The gap then starts at 0.025 for value 0 and at 0.925 for value 1.
    min = (railDiff - handleSize) / 2;
    max = 1 - (railDiff + handleSize) / 2;

    // Across the rail these keep 1 and 0, so both pieces reach from edge to edge there; only the
    // entry for the axis is replaced.
    engine::Vec2 gapStart(1);
    engine::Vec2 gapEnd(0);
    gapStart[axis] = engine::Lerp(min, max, value);
    gapEnd[axis] = gapStart[axis] + handleSize;
    fill1->SetAnchorMax(gapStart);
    fill2->SetAnchorMin(gapEnd);
}

void SliderScrollbarBridge::Describe(engine::Type<SliderScrollbarBridge>& type) {
    type.Field("scrollbar", &SliderScrollbarBridge::scrollbar).Field("slider", &SliderScrollbarBridge::slider);
}

void SliderScrollbarBridge::onSliderChange(float value) {
    scrollbar->SetValue(value);
}

void SliderScrollbarBridge::onScrollbarChange(float value) {
    slider->SetValue(value);
}

void SliderScrollbarBridge::OnWake() {
    // No value is copied on waking, so the two controls first match after one of them changes.
    slider->onChanged.Listen(this, &SliderScrollbarBridge::onSliderChange);
    scrollbar->onChanged.Listen(this, &SliderScrollbarBridge::onScrollbarChange);
}

}  // namespace Ruvek
