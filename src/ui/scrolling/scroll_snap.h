#pragma once

#include "engine/scene/component.h"

namespace engine {
class Scroller;
class ScrollTrack;
}  // namespace engine

namespace Ruvek {

/// Evenly spaced stops from 0 to 1, which catch a value that is near one of them.
class ScrollStops : public engine::Component {
public:
    static void Describe(engine::Type<ScrollStops>& type);

    void OnStart() override;

    /// How many stops there are.
    int screenSize = 9;
    engine::Ref<engine::ScrollTrack> mainScrollbar;
    /// A stop reaches a step divided by this to either side.
    int snapValue = 4;

protected:
    float Snapped(float value) const;

    float screenSteps = 0;
    engine::List<float> screenScrollValue;
};

class ScrollbarSnap : public ScrollStops {
public:
    static void Describe(engine::Type<ScrollbarSnap>& type);

    void ScreenSnap();
    /// The index is clamped.
    void setScreen(int index);
};

/// Snaps a scroller's horizontal position.
class ScrollRectSnapZ : public ScrollStops {
public:
    static void Describe(engine::Type<ScrollRectSnapZ>& type);

    void ScreenSnap();

    engine::Ref<engine::Scroller> mainScrollRect;
};

}  // namespace Ruvek
