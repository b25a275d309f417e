#pragma once

#include "ui/screens/screen_control.h"

namespace engine {
class AnchoredRect;
class PushButton;
class TextBox;
}  // namespace engine

namespace Ruvek {

/// A popup: a caption with OK and Cancel, with OK alone, or with a spinning mark.
class DialogControl : public ScreenControl {
public:
    static void Describe(engine::Type<DialogControl>& type);

    void show(CanvasSwitcher& switcher0, DIALOG_TYPE dialogType, const std::string& caption, OnActionDelegate ok,
              OnActionDelegate cancel);
    /// Each calls its callback and then has the current screen made anew, which also removes the popup.
    void onOk() { Answer(OnTapOkButton); }
    void onCancel() { Answer(OnTapCancelButton); }

    bool isOverlaying() const override { return false; }
    void OnFrame() override;

    engine::Ref<engine::TextBox> textField;
    engine::Ref<engine::PushButton> okButton;
    engine::Ref<engine::PushButton> cancelButton;
    engine::Ref<engine::AnchoredRect> progressBar;
    OnActionDelegate OnTapOkButton;
    OnActionDelegate OnTapCancelButton;
    DIALOG_TYPE type = DIALOG_TYPE::OK_CANCEL;

private:
    void Answer(const OnActionDelegate& callback);
};

}  // namespace Ruvek
