/*
 * Fills the remapping screen with the words of one language and lets the player give a row a new
 * control. A click on a row's key or pad button starts Ask, which shows the prompt and hands over
 * to AwaitControl. That polls the input once a frame until a control is bound, Back or the mouse
 * is pressed, or the patience runs out. Ask then puts the screen back as it was and refreshes the
 * rows.
 */
#include "ui/settings/remapping/remap_screen.h"

#include <utility>
#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/text/text_box.h"
#include "hero/input/player_input.h"
#include "ui/screens/button_escape.h"
#include "ui/screens/screen_control.h"
#include "ui/settings/remapping/remap_row.h"

namespace Ruvek {

RUVEK_REGISTER(RemapTexts);
RUVEK_REGISTER(RemapScreen);

void RemapTexts::Describe(engine::Type<RemapTexts>& type) {
    type.Field("labels", &RemapTexts::labels)
        .Field("actions", &RemapTexts::actions)
        .Field("pressKey", &RemapTexts::pressKey)
        .Field("pressButton", &RemapTexts::pressButton);
}

void RemapScreen::Describe(engine::Type<RemapScreen>& type) {
    type.Field("screen", &RemapScreen::screen)
        .Field("texts", &RemapScreen::texts)
        .Field("labels", &RemapScreen::labels)
        .Field("rows", &RemapScreen::rows)
        .Field("prompt", &RemapScreen::prompt)
        .Field("promptAction", &RemapScreen::promptAction)
        .Field("promptText", &RemapScreen::promptText)
        .Field("patience", &RemapScreen::patience)
        .Operation("RestoreDefaults", &RemapScreen::RestoreDefaults);
}

void RemapScreen::OnWake() {
    for (const auto& row : rows) {
        row->keyButton->onClick.Listen(this, [this, row] { StartRoutine(Ask(row, false)); });
        row->padButton->onClick.Listen(this, [this, row] { StartRoutine(Ask(row, true)); });
    }
    SetTexts(*texts);
}

void RemapScreen::SetTexts(RemapTexts& newTexts) {
    texts = newTexts;
    // The loops run over the widgets, so the lists of `texts` need an entry for each label and
    // each row.
    for (int i = 0; i < labels.Count(); ++i) labels[i]->text = texts->labels[i];
    for (int i = 0; i < rows.Count(); ++i) rows[i]->label->text = texts->actions[i];
}

void RemapScreen::RestoreDefaults() {
    engine::Actions::RestoreDefaults();
    ShowControls();
}

engine::Routine RemapScreen::Ask(engine::Ref<RemapRow> row, bool onPad) {
    promptAction->text = row->label->text;
    promptText->text = onPad ? texts->pressButton : texts->pressKey;
    prompt->GetNode().SetActive(true);
    prompt->Select();
    // Back ends the waiting, and must not leave the screen as well.
    const auto escapeButton = std::exchange(screen->escapeButton, {});

    co_await AwaitControl(row, onPad);

    // Each way out of AwaitControl comes back here, bound or not, so the escape button taken above
    // is returned.
    screen->escapeButton = escapeButton;
    prompt->GetNode().SetActive(false);
    (onPad ? row->padButton : row->keyButton)->Select();
    ShowControls();
}

engine::Routine RemapScreen::AwaitControl(engine::Ref<RemapRow> row, bool onPad) {
    for (float waited = 0; waited < patience; waited += engine::Clock::RealDelta()) {
        // The input is first read a frame after the prompt opens, not in the frame whose click
        // opened it.
        co_await engine::NextFrame();
        if (PlayerInput::Get().GetButtonDown(PlayerInput::Back)) co_return;
        const std::optional<engine::Control> control = engine::Input::PressedControl();
        if (!control) continue;
        if (control->kind == engine::Control::Kind::Mouse) co_return;
        // A control of the other device, or one the row refuses, does not end the waiting, nor
        // does it restart the time.
        if (control->IsOnPad() != onPad || !row->Accepts(*control)) continue;

        // This loop includes `row` itself, so it must come before Bind, or it would take away the
        // new control at once. Afterwards no other row holds the control.
        for (const auto& other : rows) other->Unbind(*control);
        row->Bind(*control);
        co_return;
    }
}

void RemapScreen::ShowControls() {
    for (const auto& row : rows) row->ShowControls();
}

}  // namespace Ruvek
