#pragma once

#include "engine/scene/component.h"

namespace engine {
class AnchoredRect;
class FadeGroup;
class ScrollTrack;
class ValueSlider;
}  // namespace engine

namespace Ruvek {

/// Shows the rail of a slider from 0 to 1 as two pieces with a gap for the handle. The rail lights up when the slider
/// moves and fades within a second. Only sliders that grow rightwards or upwards get their pieces placed.
class SliderFill : public engine::Component {
public:
    static void Describe(engine::Type<SliderFill>& type);

    void onSliderChange(float value);

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::ValueSlider> slider;
    engine::Ref<engine::AnchoredRect> handleSlideArea;
    /// The parent of the two pieces.
    engine::Ref<engine::AnchoredRect> fillArea;
    /// Before the handle, and after it.
    engine::Ref<engine::AnchoredRect> fill1;
    engine::Ref<engine::AnchoredRect> fill2;
    /// Without one the rail never fades.
    engine::Ref<engine::FadeGroup> canvasGroup;
    // The last layout, as fractions of the rail's length: the gap, the rail beyond the handle's reach, and where the
    // gap starts at either end of the slider.
    float handleSize = 0;
    float railDiff = 0;
    float min = 0;
    float max = 0;

private:
    engine::Routine init();
    void PlacePieces(int axis, float value);
};

/// Keeps a slider and a scrollbar at the same value, whichever is moved.
class SliderScrollbarBridge : public engine::Component {
public:
    static void Describe(engine::Type<SliderScrollbarBridge>& type);

    void onSliderChange(float value);
    void onScrollbarChange(float value);

    void OnWake() override;

    engine::Ref<engine::ScrollTrack> scrollbar;
    engine::Ref<engine::ValueSlider> slider;
};

}  // namespace Ruvek
