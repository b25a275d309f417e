#pragma once

#include "engine/ui/controls/focusable.h"

namespace engine {

/// A control that acts on a click, or on the submit action while it is selected.
class PushButton : public Focusable, public ClickHandler {
public:
    static void Describe(Type<PushButton>& type);

    /// Does what a click does, whether or not the button is usable.
    virtual void Click() { onClick(); }

    void OnPointerClick(const Pointer& pointer) override;
    void OnSubmit() override;

    Event<> onClick;
};

}  // namespace engine
