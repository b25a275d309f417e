/*
 * Polls the Back action each frame and, when it is pressed, goes through the same operation that a
 * scene can bind, so both ways click one button.
 */
#include "ui/screens/button_escape.h"

#include "engine/content/type.h"
#include "engine/ui/controls/push_button.h"

namespace Ruvek {

RUVEK_REGISTER(ButtonEscape);

void ButtonEscape::Describe(engine::Type<ButtonEscape>& type) {
    type.Field("backButton", &ButtonEscape::backButton).Operation("invokePress", &ButtonEscape::invokePress);
}

void ButtonEscape::invokePress() {
    backButton->Click();
}

void ButtonEscape::OnFrame() {
    if (backAction.Button().pressed) invokePress();
}

}  // namespace Ruvek
