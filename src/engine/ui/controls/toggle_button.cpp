/*
 * Holds an on/off state that a click flips, and shows it by activating one of two optional mark
 * nodes. Changes go through SetOn, which updates the marks before it raises `onChanged`.
 */
#include "engine/ui/controls/toggle_button.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(ToggleButton);

void ToggleButton::Describe(Type<ToggleButton>& type) {
    type.Base<PushButton>()
        .Property("isOn", &ToggleButton::IsOn,
                  [](ToggleButton& toggle, bool on) {
                      // Being loaded or cloned is no change.
                      if (!toggle.HasWoken()) toggle.switchedOn = on;
                      // Before waking, the state already matches here, so this does nothing;
                      // OnEnable shows the marks later.
                      toggle.SetOn(on);
                  })
        .Field("onMark", &ToggleButton::onMark)
        .Field("offMark", &ToggleButton::offMark)
        .Field("onChanged", &ToggleButton::onChanged);
}

void ToggleButton::SetOn(bool on) {
    if (std::exchange(switchedOn, on) == on) return;
    ShowMarks();
    onChanged(on);
}

void ToggleButton::Click() {
    // Switching first lets `onClick` listeners read the new state.
    SetOn(!switchedOn);
    PushButton::Click();
}

void ToggleButton::OnEnable() {
    PushButton::OnEnable();
    ShowMarks();
}

void ToggleButton::ShowMarks() {
    if (onMark) onMark->SetActive(switchedOn);
    if (offMark) offMark->SetActive(!switchedOn);
}

}  // namespace engine
