/*
 * Names the fields of a conversation's script for the engine's type system, from the asset through
 * its messages down to their answers.
 */
#include "scripting/dialogs/dialog_asset.h"

#include "engine/audio/sound_clip.h"
#include "engine/content/type.h"
#include "scripting/dialogs/dialog_answer_trigger.h"
#include "scripting/dialogs/dialog_message_holder.h"

namespace Ruvek {

RUVEK_REGISTER(DialogAsset);

// Dialog looks only at the flag of the answer given, so several may be correct; with none marked,
// every answer fails the dialog.
void DialogAnswer::Describe(engine::Type<DialogAnswer>& type) {
    type.Field("answer", &DialogAnswer::answer).Field("correct", &DialogAnswer::correct);
}

// For a `QUESTION`, `delay` has no effect, since Dialog starts no timer for it.
void DialogMessage::Describe(engine::Type<DialogMessage>& type) {
    type.Field("type", &DialogMessage::type)
        .Field("audioClip", &DialogMessage::audioClip)
        .Field("delay", &DialogMessage::delay)
        .Field("eventName", &DialogMessage::eventName)
        .Field("messageHolder", &DialogMessage::messageHolder)
        .Field("character", &DialogMessage::character)
        .Field("answeringCharacter", &DialogMessage::answeringCharacter)
        .Field("answers", &DialogMessage::answers);
}

// `wrongAnswerHolder` may stay empty; a failure then shows no bubble.
void DialogAsset::Describe(engine::Type<DialogAsset>& type) {
    type.Field("characters", &DialogAsset::characters)
        .Field("messages", &DialogAsset::messages)
        .Field("wrongAnswerHolder", &DialogAsset::wrongAnswerHolder);
}

}  // namespace Ruvek
