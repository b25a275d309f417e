/*
 * Displays one save slot and passes its clicks on to the SlotManager that filled it in. initSlot
 * sets the texts and listeners and ends in setState, which colours the panel for an empty, used or
 * current slot. After a choice or a confirmed deletion, a routine run by Coroutiner closes the
 * screens and opens the main one.
 */
#include "ui/settings/slots/slot_panel.h"

#include <fmt/core.h>
#include <cmath>
#include "core/utils/coroutiner.h"
#include "engine/content/type.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/text/text_box.h"
#include "engine/ui/visuals/picture_box.h"
#include "ui/screens/canvas_switcher.h"
#include "ui/settings/slots/slot_manager.h"

namespace Ruvek {

RUVEK_REGISTER(SlotPanel);

void SlotPanel::Describe(engine::Type<SlotPanel>& type) {
    type.Field("slotNumber", &SlotPanel::slotNumber)
        .Field("slotPercents", &SlotPanel::slotPercents)
        .Field("selectButton", &SlotPanel::selectButton)
        .Field("deleteButton", &SlotPanel::deleteButton)
        .Field("selectRing", &SlotPanel::selectRing)
        .Field("emptySlotColor", &SlotPanel::emptySlotColor)
        .Field("startedSlotColor", &SlotPanel::startedSlotColor)
        .Field("selectedSlotColor", &SlotPanel::selectedSlotColor);
}

void SlotPanel::initSlot(SlotManager& owner, int slot, float percents, State newState) {
    manager = owner;
    number = slot;
    slotNumber->text = std::to_string(slot + 1);
    // The caller has already multiplied the progress by 100, so 0.416 arrives as 41.6 and reads
    // "42%".
    slotPercents->text = fmt::format("{}%", std::lround(percents));
    selectGraphics = selectButton->GetNode().FindBelow<engine::PictureBox>();
    // The manager calls initSlot again on the same panel whenever the slots change. Without
    // forgetting the old listeners, one click would act several times.
    selectButton->onClick.Forget(this);
    deleteButton->onClick.Forget(this);
    selectButton->onClick.Listen(this, &SlotPanel::selectSlot);
    deleteButton->onClick.Listen(this, &SlotPanel::deleteSlot);
    setState(newState);
}

void SlotPanel::setState(State newState) {
    state = newState;
    const bool empty = state == State::UNUSED;
    const bool current = state == State::SELECTED;
    const engine::Color color = empty ? emptySlotColor : current ? selectedSlotColor : startedSlotColor;
    slotNumber->color = slotPercents->color = selectGraphics->color = color;
    // Removes the "0%" that initSlot has just written, which is why the texts are set before the
    // state.
    if (empty) slotPercents->text.clear();
    deleteButton->GetNode().SetActive(!empty);
    selectRing->SetEnabled(current);
}

void SlotPanel::selectSlot() {
    manager->selectSlot(number);
    // This runs even if the slot was already current and the manager changed nothing, so such a
    // click simply leads to the main menu.
    Coroutiner::Add(SelectSlotCoroutine());
}

void SlotPanel::deleteSlot() {
    // The callback captures nothing of the panel, which may be gone when it is called; the routine
    // it starts is static for the same reason.
    manager->deleteSlot(number, [](bool deleted) {
        if (deleted) Coroutiner::Add(DeleteSlotCoroutine());
    });
}

engine::Routine SlotPanel::SelectSlotCoroutine() {
    CanvasSwitcher::instance()->closeAll();
    co_await engine::EndOfFrame();
    CanvasSwitcher::instance()->showScreen(CanvasSwitcher::MAIN, true);
}

}  // namespace Ruvek
