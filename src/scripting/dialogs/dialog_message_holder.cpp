/*
 * Lets a press or Submit cut a message's delay short, closing the bubble first and then telling
 * the dialog to move on.
 */
#include "scripting/dialogs/dialog_message_holder.h"

#include "engine/content/type.h"
#include "hero/input/player_input.h"
#include "scripting/dialogs/dialog.h"

namespace Ruvek {
namespace {

constexpr float kArrowSag = 0.25f;

}  // namespace

RUVEK_REGISTER(DialogMessageHolder);

void DialogMessageHolder::Describe(engine::Type<DialogMessageHolder>& type) {
    type.Field("DialogPrefab", &DialogMessageHolder::DialogPrefab)
        .Operation("SkipMessage", &DialogMessageHolder::SkipMessage);
}

void DialogMessageHolder::OnLateFrame() {
    BendArrow(kArrowSag);
    if (Dialog::HearsKeys() && PlayerInput::Get().GetButtonDown(PlayerInput::Submit)) SkipMessage();
}

void DialogMessageHolder::SkipMessage() {
    if (targetDialog->CanSkipMessage()) Close();
}

void DialogMessageHolder::OnClosed() {
    // The dialog checks CanSkipMessage() once more, because an ending may have begun while the
    // bubble was closing.
    targetDialog->SkipMessageDelay();
}

}  // namespace Ruvek
