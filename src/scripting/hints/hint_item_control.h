#pragma once

#include "engine/scene/component.h"

namespace engine {
class PictureBox;
}

namespace Ruvek {

/// One page of the hint screen.
class HintItemControl : public engine::Component {
public:
    static void Describe(engine::Type<HintItemControl>& type);

    engine::Ref<engine::PictureBox> hint;
    engine::Ref<engine::PictureBox> background;
    /// Whether the page lies beyond those that the slot has unlocked. It is shown all the same.
    bool locked = false;
};

}  // namespace Ruvek
