/*
 * Turns an accepted pointer click or a submit into a call of Click, which raises `onClick`; both
 * paths first check that the button is usable.
 */
#include "engine/ui/controls/push_button.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(PushButton);

void PushButton::Describe(Type<PushButton>& type) {
    type.Base<Focusable>().Field("onClick", &PushButton::onClick).Operation("Click", &PushButton::Click);
}

void PushButton::OnPointerClick(const Pointer& pointer) {
    if (Answers(pointer)) Click();
}

void PushButton::OnSubmit() {
    Focusable::OnSubmit();
    if (IsUsable()) Click();
}

}  // namespace engine
