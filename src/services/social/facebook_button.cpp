/*
 * Keeps a button's caption in step with the login state and passes presses on to `screenControl`.
 */
#include "services/social/facebook_button.h"

#include "engine/content/type.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/text/text_box.h"
#include "services/social/facebook_manager.h"
#include "ui/screens/screen_control.h"

namespace Ruvek {

RUVEK_REGISTER(FacebookButton);

void FacebookButton::Describe(engine::Type<FacebookButton>& type) {
    type.Field("screenControl", &FacebookButton::screenControl)
        .Field("button", &FacebookButton::button)
        .Field("buttonText", &FacebookButton::buttonText);
}

void FacebookButton::refreshImage() {
    buttonText->text = FacebookManager::isFacebookLoggedIn() ? "FB Logout" : "FB Login";
}

void FacebookButton::onButtonPress() {
    screenControl->facebookButtonPress(*this);
    // A login may be answered later; `FacebookManager` then refreshes the button it remembers.
    refreshImage();
}

void FacebookButton::OnStart() {
    button->onClick.Listen(this, &FacebookButton::onButtonPress);
    refreshImage();
    // The login may have changed while the screen was away, so the caption is worked out again
    // whenever it is enabled.
    screenControl->OnScreenEnabled.Listen(this, &FacebookButton::refreshImage);
}

void FacebookButton::OnDestroy() {
    // The button may already be gone. `ForgetAll` drops every click listener, not just this one.
    if (button) button->onClick.ForgetAll();
}

}  // namespace Ruvek
