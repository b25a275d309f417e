#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Tints its node's picture with one of a list of colours.
class ColorStates : public engine::Component {
public:
    static void Describe(engine::Type<ColorStates>& type);

    /// An index outside the list changes nothing.
    void SetColorState(int state);

    void OnWake() override;

    engine::List<engine::Color> colors;
    bool firstColorOnAwake = true;
};

}  // namespace Ruvek
