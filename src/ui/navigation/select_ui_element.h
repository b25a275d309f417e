#pragma once

#include "engine/scene/component.h"

namespace engine {
class Focusable;
}  // namespace engine

namespace Ruvek {

/// Gives a control the focus at the end of the frame, when everything around it has been built.
class SelectUIElement : public engine::Component {
public:
    static void Describe(engine::Type<SelectUIElement>& type);

    /// The focus also returns there when nothing is selected and the player steers.
    static void Select(engine::Ref<engine::Focusable> control);
    void Select();

    void OnEnable() override;

    engine::Ref<engine::Focusable> selectable;
    bool selectOnEnabled = true;
};

}  // namespace Ruvek
