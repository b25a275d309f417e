#pragma once

#include "engine/scene/component.h"

namespace engine {
class TextBox;
}  // namespace engine

namespace Ruvek {

class CanvasControl;

/// Shows the current slot's number, counted from 1, whenever its screen appears.
class SaveSlotNumberLabel : public engine::Component {
public:
    static void Describe(engine::Type<SaveSlotNumberLabel>& type);

    void OnCanvasEnable();
    void OnStart() override;

    engine::Ref<CanvasControl> control;
    engine::Ref<engine::TextBox> label;
};

}  // namespace Ruvek
