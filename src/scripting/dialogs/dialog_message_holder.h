#pragma once

#include "scripting/dialogs/dialog_bubble.h"

namespace Ruvek {

/// The bubble of a message. A press on its collider, or Submit, moves the dialog on.
class DialogMessageHolder : public DialogBubble {
public:
    static void Describe(engine::Type<DialogMessageHolder>& type);

    /// Does nothing for a question, or while the dialog is ending.
    void SkipMessage();

    void OnWake() override { MakeBubble(DialogPrefab); }
    void OnLateFrame() override;
    void OnPointerDown(const engine::Pointer& /*pointer*/) override { SkipMessage(); }

    engine::Ref<engine::Node> DialogPrefab;
    /// The speaker, set by the dialog.
    engine::Ref<engine::Node> targetTransform;

private:
    void OnClosed() override;
};

}  // namespace Ruvek
