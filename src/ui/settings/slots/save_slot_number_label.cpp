/*
 * Writes the current save slot's number into a label, at start and again each time the screen is
 * enabled, as the slot may have changed meanwhile. Slots are stored from 0, so slot 0 reads "1".
 */
#include "ui/settings/slots/save_slot_number_label.h"

#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/ui/text/text_box.h"
#include "ui/screens/canvas_control.h"

namespace Ruvek {

RUVEK_REGISTER(SaveSlotNumberLabel);

void SaveSlotNumberLabel::Describe(engine::Type<SaveSlotNumberLabel>& type) {
    type.Field("control", &SaveSlotNumberLabel::control).Field("label", &SaveSlotNumberLabel::label);
}

void SaveSlotNumberLabel::OnStart() {
    control->OnScreenEnabled.Listen(this, &SaveSlotNumberLabel::OnCanvasEnable);
    OnCanvasEnable();
}

void SaveSlotNumberLabel::OnCanvasEnable() {
    label->text = std::to_string(SaveManager::CurrentUser() + 1);
}

}  // namespace Ruvek
