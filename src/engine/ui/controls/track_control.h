#pragma once

#include "engine/ui/controls/focusable.h"

namespace engine {

/// A number chosen by moving a handle along a track, which is the rectangle of the handle's parent.
class TrackControl : public Focusable, public DragHandler {
public:
    /// The way in which the value grows.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(Type<TrackControl>& type);

    float Value() const { return Clamp(number, minValue, maxValue); }
    /// Keeps it within the range, and raises `onChanged` if that changes it.
    void SetValue(float value);
    /// The value as a share of the range.
    float Fraction() const { return InverseLerp(minValue, maxValue, number); }
    void SetFraction(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

    void Arrange(int axis) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    bool UsesDragThreshold() const override { return false; }
    /// A move along the track changes the value, unless a link leads that way.
    void OnNavigate(Heading heading) override;

    float minValue = 0;
    float maxValue = 1;
    /// The share of the range that one move of the keys covers.
    float keyStep = 0.1f;
    Direction direction = Direction::LeftToRight;
    Ref<AnchoredRect> handle;
    Event<float> onChanged;

protected:
    /// The share of the track that the handle spans.
    virtual float HandleSpan() const { return 0; }
    /// Anchors `part` to a stretch of its parent, given as fractions along the direction.
    void AnchorAlong(AnchoredRect& part, float from, float to) const;

private:
    int TrackAxis() const;
    bool IsReversed() const;
    /// The fraction at which the handle's middle would lie under the pointer; not clamped.
    float FractionAt(const Pointer& pointer) const;

    float number = 0;
    float grabOffset = 0;
};

/// A track whose `fill` reaches from the start to the handle.
class ValueSlider : public TrackControl {
public:
    static void Describe(Type<ValueSlider>& type);

    void Arrange(int axis) override;

    Ref<AnchoredRect> fill;
};

/// A track whose handle shows how much of something is in view.
class ScrollTrack : public TrackControl {
public:
    static void Describe(Type<ScrollTrack>& type);

    float handleShare = 0.2f;

protected:
    float HandleSpan() const override { return Clamp01(handleShare); }
};

}  // namespace engine
