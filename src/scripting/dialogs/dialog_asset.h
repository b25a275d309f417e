#pragma once

#include <string>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/content/asset.h"

namespace engine {
class SoundClip;
}

namespace Ruvek {

class DialogAnswerTrigger;
class DialogMessageHolder;

enum class DialogMessageType { MESSAGE, QUESTION };

struct DialogAnswer {
    static void Describe(engine::Type<DialogAnswer>& type);

    engine::Ref<DialogAnswerTrigger> answer;
    bool correct = false;
};

struct DialogMessage {
    static void Describe(engine::Type<DialogMessage>& type);

    DialogMessageType type = DialogMessageType::MESSAGE;
    engine::Ref<engine::SoundClip> audioClip;
    /// Seconds, times the dialog's `messageDelay`. With none, the message stays until it is skipped.
    float delay = 1;
    /// An entry of the dialog's `DialogEvents`, fired when the message is shown.
    std::string eventName;
    engine::Ref<DialogMessageHolder> messageHolder;
    std::string character;
    /// Above whom the answers stand.
    std::string answeringCharacter;
    engine::List<DialogAnswer> answers;
};

/// The script of a conversation. Its bubbles are templates; those of a `Dialog`'s own copy are the ones shown.
class DialogAsset : public engine::Asset {
public:
    static void Describe(engine::Type<DialogAsset>& type);

    /// Who gets a voice.
    engine::List<std::string> characters;
    engine::List<DialogMessage> messages;
    engine::Ref<DialogMessageHolder> wrongAnswerHolder;
};

}  // namespace Ruvek
