#pragma once

#include "scripting/dialogs/dialog_bubble.h"

namespace Ruvek {

/// The bubble of an answer. A press on its collider gives that answer.
class DialogAnswerTrigger : public DialogBubble {
public:
    static void Describe(engine::Type<DialogAnswerTrigger>& type);

    /// Does nothing unless its question is being asked.
    void SelectAnswer();

    void OnWake() override { MakeBubble(dialogPrefab); }
    void OnLateFrame() override;
    void OnPointerDown(const engine::Pointer& /*pointer*/) override { SelectAnswer(); }

    /// Whether keys or pad have it chosen; its animator hears that as the flag "Selected". Set by the dialog.
    bool selected = false;
    engine::Ref<engine::Node> dialogPrefab;

private:
    void OnClosed() override;
};

}  // namespace Ruvek
