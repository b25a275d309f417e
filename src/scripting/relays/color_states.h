#pragma once

#include "engine/scene/component.h"

namespace engine {
class PictureDrawer;
}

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
    /// The picture on this node, taken on waking.
    engine::Ref<engine::PictureDrawer> svgRenderer;
};

}  // namespace Ruvek
