/*
 * Turns presses, drags and navigation into a fraction of the track, and passes it through
 * SetFraction to SetValue, which clamps it and raises `onChanged`. In the other direction, Arrange
 * turns the current fraction into anchors for the handle, and a slider's fill. Both directions
 * share the axis, the reversal and HandleSpan, so the handle stays under the pointer.
 */
#include "engine/ui/controls/track_control.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(ValueSlider);
RUVEK_REGISTER(ScrollTrack);

void TrackControl::Describe(Type<TrackControl>& type) {
    type.Base<Focusable>()
        .Field("minValue", &TrackControl::minValue)
        .Field("maxValue", &TrackControl::maxValue)
        .Property("value", &TrackControl::Value,
                  [](TrackControl& track, float value) {
                      // Being loaded or cloned is no change, and the range may be yet to come.
                      if (track.HasWoken()) return track.SetValue(value);
                      // A value of 50 that arrives before a `maxValue` of 100 would be cut to 1 by
                      // SetValue.
                      track.number = value;
                  })
        .Field("keyStep", &TrackControl::keyStep)
        .Field("direction", &TrackControl::direction)
        .Field("handle", &TrackControl::handle)
        .Field("onChanged", &TrackControl::onChanged);
}

void TrackControl::SetValue(float value) {
    // Compared with the clamped value, so pulling a stored number back into range raises no event
    // by itself.
    const float before = Value();
    number = Clamp(value, minValue, maxValue);
    if (number != before) onChanged(number);
}

void TrackControl::Arrange(int axis) {
    if (!handle || axis != TrackAxis()) return;
    // The handle's start covers just what its span leaves free: at fraction 0.5 with a span of 0.2
    // it lies from 0.4 to 0.6.
    const float start = Fraction() * (1 - HandleSpan());
    AnchorAlong(*handle, start, start + HandleSpan());
}

void TrackControl::OnPointerDown(const Pointer& pointer) {
    Focusable::OnPointerDown(pointer);
    if (!Answers(pointer)) return;
    const bool onHandle = handle && handle->ContainsScreenPoint(pointer.position, pointer.PressCamera());
    // Remembering where the handle was gripped keeps it from jumping: gripped at 0.53 while at
    // 0.5, then dragged to 0.63, it goes to 0.6. A press beside the handle brings its middle to
    // the pointer instead.
    grabOffset = onHandle ? FractionAt(pointer) - Fraction() : 0;
    if (!onHandle) SetFraction(FractionAt(pointer));
}

void TrackControl::OnDrag(const Pointer& pointer) {
    if (Answers(pointer)) SetFraction(FractionAt(pointer) - grabOffset);
}

void TrackControl::OnNavigate(Heading heading) {
    const bool sideways = heading == Heading::Left || heading == Heading::Right;
    if (!IsUsable() || sideways != (TrackAxis() == kHorizontal) || navigation.Toward(heading))
        return Focusable::OnNavigate(heading);
    ShowFocus();
    // A reversed track swaps the sense, so Left grows a `RightToLeft` one. At an end the move is
    // still used up, and the selection stays.
    const bool growing = (heading == Heading::Right || heading == Heading::Up) != IsReversed();
    SetFraction(Fraction() + (growing ? keyStep : -keyStep));
}

void TrackControl::AnchorAlong(AnchoredRect& part, float from, float to) const {
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    // Reversal mirrors the stretch: 0.2 to 0.4 becomes 0.6 to 0.8.
    min[TrackAxis()] = IsReversed() ? 1 - to : from;
    max[TrackAxis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

int TrackControl::TrackAxis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? kHorizontal : kVertical;
}

bool TrackControl::IsReversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float TrackControl::FractionAt(const Pointer& pointer) const {
    const AnchoredRect& track = handle ? AnchoredRect::Of(*handle->GetNode().Parent()) : Area();
    const Rect rect = track.LocalRect();
    const float travel = rect.Size()[TrackAxis()] * (1 - HandleSpan());
    // A handle that fills its track has nowhere to go, so the fraction stays as it is.
    if (travel <= 0) return Fraction();
    const float fromMiddle =
        (track.ScreenToLocal(pointer.position, pointer.PressCamera()) - rect.Center())[TrackAxis()];
    // On a track of 200 with a span of 0.2 the middle travels 160, so a pointer 40 past the centre
    // gives 0.75.
    return 0.5f + (IsReversed() ? -fromMiddle : fromMiddle) / travel;
}

void ValueSlider::Describe(Type<ValueSlider>& type) {
    type.Base<TrackControl>().Field("fill", &ValueSlider::fill);
}

void ValueSlider::Arrange(int axis) {
    TrackControl::Arrange(axis);
    if (fill) AnchorAlong(*fill, 0, Fraction());
}

void ScrollTrack::Describe(Type<ScrollTrack>& type) {
    type.Base<TrackControl>().Field("handleShare", &ScrollTrack::handleShare);
}

}  // namespace engine
