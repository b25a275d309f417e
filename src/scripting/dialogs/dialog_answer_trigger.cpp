/*
 * Turns a press or a key choice on an answer's bubble into a call to Dialog::AnswerCheck(), once
 * the bubble has closed.
 */
#include "scripting/dialogs/dialog_answer_trigger.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "hero/input/player_input.h"
#include "scripting/dialogs/dialog.h"

namespace Ruvek {
namespace {

constexpr float kArrowSag = 0.5f;

}  // namespace

RUVEK_REGISTER(DialogAnswerTrigger);

void DialogAnswerTrigger::Describe(engine::Type<DialogAnswerTrigger>& type) {
    type.Field("selected", &DialogAnswerTrigger::selected)
        .Field("dialogPrefab", &DialogAnswerTrigger::dialogPrefab)
        .Operation("SelectAnswer", &DialogAnswerTrigger::SelectAnswer);
}

void DialogAnswerTrigger::OnLateFrame() {
    // `focusable` is tested here as well, so the highlight goes out even if the dialog has not yet
    // cleared `selected`.
    if (bubbleAnimator) bubbleAnimator->SetFlag("Selected", selected && PlayerInput::focusable());
    BendArrow(kArrowSag);
}

void DialogAnswerTrigger::SelectAnswer() {
    // Tested before closing, so that a bubble that cannot count does not play its closing
    // animation.
    if (targetDialog->IsValidAnswer(*this)) Close();
}

void DialogAnswerTrigger::OnClosed() {
    targetDialog->AnswerCheck(*this);
}

}  // namespace Ruvek
