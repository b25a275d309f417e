#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

/// A line of diagnostic text straight on the screen, without a canvas.
class ScreenText : public Component {
public:
    static void Describe(Type<ScreenText>& type);

    void OnGui() override;

    std::string text;
    Color color;
    /// In pixels from the top left.
    Vec2 position{8, 8};
};

}  // namespace engine
