#pragma once

#include "engine/ui/controls/push_button.h"

namespace engine {

/// A button that each click switches on or off.
class ToggleButton : public PushButton {
public:
    static void Describe(Type<ToggleButton>& type);

    bool IsOn() const { return switchedOn; }
    /// Raises `onChanged` if that changes it.
    void SetOn(bool on);

    void Click() override;
    void OnEnable() override;

    /// Active while it is on, and while it is off; either may be empty.
    Ref<Node> onMark;
    Ref<Node> offMark;
    Event<bool> onChanged;

private:
    void ShowMarks();

    bool switchedOn = false;
};

}  // namespace engine
