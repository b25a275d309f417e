/*
 * Sets up one popup for three kinds of dialog and sends the answer back to whoever opened it.
 * `show` stores the callbacks and the switcher, and both buttons later reach them through
 * `Answer`. While the mark is active, `OnFrame` keeps it turning.
 */
#include "ui/screens/dialog_control.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/text/text_box.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

// Indexed by the value of `DIALOG_TYPE`, so the order must match the enum's; `at` throws for a
// value past the end.
constexpr std::array kTypeNames{"OK_CANCEL", "OK", "PROGRESS"};

}  // namespace

RUVEK_REGISTER(DialogControl);

void DialogControl::Describe(engine::Type<DialogControl>& type) {
    type.Base<ScreenControl>()
        .Field("textField", &DialogControl::textField)
        .Field("okButton", &DialogControl::okButton)
        .Field("cancelButton", &DialogControl::cancelButton)
        .Field("progressBar", &DialogControl::progressBar)
        .Operation("onOk", &DialogControl::onOk)
        .Operation("onCancel", &DialogControl::onCancel);
}

void DialogControl::show(CanvasSwitcher& switcher0, DIALOG_TYPE dialogType, const std::string& caption,
                         OnActionDelegate ok, OnActionDelegate cancel) {
    engine::Log::Info("Show Dialog type: {}, caption: {}", kTypeNames.at(static_cast<int>(dialogType)), caption);
    type = dialogType;
    okButton->GetNode().SetActive(type != DIALOG_TYPE::PROGRESS);
    cancelButton->GetNode().SetActive(type == DIALOG_TYPE::OK_CANCEL);
    progressBar->GetNode().SetActive(type == DIALOG_TYPE::PROGRESS);
    // With no button to press, `escapePressed` does nothing, so Back cannot dismiss a progress
    // popup.
    if (type == DIALOG_TYPE::PROGRESS) escapeButton = nullptr;
    textField->text = caption;
    canvas->SetEnabled(true);
    switcher = switcher0;
    OnTapOkButton = std::move(ok);
    OnTapCancelButton = std::move(cancel);
}

void DialogControl::Answer(const OnActionDelegate& callback) {
    // The callback receives the popup, so it runs before the screen is remade. An empty one is
    // skipped and the screen is remade all the same.
    if (callback) callback(*this);
    switcher->showCurrentScreen(false);
}

void DialogControl::OnFrame() {
    engine::Node& mark = progressBar->GetNode();
    // One turn per second of real time: at 12.25 s the remainder 0.25 gives an angle of -90.
    if (mark.IsActive()) mark.SetLocalAngle(-360 * std::fmod(engine::Clock::RealNow(), 1.0f));
}

}  // namespace Ruvek
