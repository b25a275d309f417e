#pragma once

#include <string>
#include "engine/input/actions.h"
#include "engine/scene/component.h"

namespace engine {
class PushButton;
class TextBox;
}  // namespace engine

namespace Ruvek {

/// One side of an action on the remapping screen, with a button for its keys and one for its pad controls.
class RemapRow : public engine::Component {
public:
    static void Describe(engine::Type<RemapRow>& type);

    /// Makes this the only control of its device. The other device's stay.
    void Bind(engine::Control control);
    void Unbind(engine::Control control);
    bool Accepts(engine::Control control) const;
    void ShowControls();

    std::string action;
    engine::ActionSide side = engine::ActionSide::Positive;
    /// An action of the menus with which this one must share no control; may be empty.
    std::string clashesWith;
    engine::Ref<engine::TextBox> label;
    engine::Ref<engine::PushButton> keyButton;
    engine::Ref<engine::PushButton> padButton;
};

}  // namespace Ruvek
