#include "ui/settings/slots/slot_manager.h"

#include "core/save/save_manager.h"
#include "core/startup/quality_settings_manager.h"
#include "core/utils/coroutiner.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/ui/canvas/anchored_rect.h"
#include "engine/ui/controls/push_button.h"
#include "ui/screens/canvas_control.h"
#include "ui/screens/canvas_switcher.h"
#include "ui/script_localization.h"
#include "ui/settings/language.h"
#include "ui/settings/slots/slot_panel.h"

namespace Ruvek {
namespace {

/// Settings belong to the slot, so those of the current one take effect too.
void ReloadSlots() {
    SaveManager::Load();
    Language::Init();
    QualitySettingsManager::Init();
    CanvasSwitcher::instance()->UpdateAudioMixer();
}

}  // namespace

RUVEK_REGISTER(SlotManager);

void SlotManager::Describe(engine::Type<SlotManager>& type) {
    type.Field("slotPositions", &SlotManager::slotPositions)
        .Field("slotPrefab", &SlotManager::slotPrefab)
        .Field("canvasControl", &SlotManager::canvasControl)
        .Field("navigation", &SlotManager::navigation)
        .Field("tabButton", &SlotManager::tabButton);
}

void SlotManager::initSlotsBySaves() {
    slots.clear();
    for (const auto& position : slotPositions) slots.push_back(spawnSlotPrefab(*position));
    updateSlotsBySaves();
}

engine::Ref<SlotPanel> SlotManager::spawnSlotPrefab(engine::AnchoredRect& parent) {
    // The copy keeps its template's anchors, which put it on the middle of `parent`.
    const auto panel = engine::Clone(slotPrefab, {.parent = parent.GetNode()});
    panel->GetNode().SetLocalScale(engine::Vec3(1));
    return panel;
}

void SlotManager::updateSlotsBySaves() {
    for (int i = 0; i < slots.Count(); ++i) {
        if (!SaveManager::UserExists(i)) {
            slots[i]->initSlot(*this, i, 0, SlotPanel::State::UNUSED);
            continue;
        }
        const auto state = i == SaveManager::CurrentUser() ? SlotPanel::State::SELECTED : SlotPanel::State::USED;
        slots[i]->initSlot(*this, i, SaveManager::UserGameProgress(i) * 100, state);
        tabButton->navigation.down = slots[i]->selectButton;
    }
    LinkPanels();
}

void SlotManager::LinkPanels() {
    for (int i = 0; i < slots.Count(); ++i) {
        engine::NavigationLinks& links = slots[i]->selectButton->navigation;
        links.up = navigation.up;
        links.left = navigation.left;
        links.right = navigation.right;
        if (slots.HasIndex(i - 1)) links.left = slots[i - 1]->selectButton;
        if (slots.HasIndex(i + 1)) links.right = slots[i + 1]->selectButton;
    }
}

void SlotManager::selectSlot(int index) {
    engine::Log::Info("selecting slot {} (curr: {})", index, SaveManager::CurrentUser());
    if (index == SaveManager::CurrentUser()) return;
    // This saves too, so a new slot is stored and nothing of the old one is lost.
    SaveManager::SetCurrentUser(index);
    ReloadSlots();
    updateSlotsBySaves();
}

void SlotManager::deleteSlot(int index, const OnDeleted& onComplete) {
    engine::Log::Info("deleting slot {} (curr: {})", index, SaveManager::CurrentUser());
    // The popup ends by rebuilding the current screen, which may have been opened on another page.
    *CanvasSwitcher::currentScreen = CanvasSwitcher::SLOTS;
    canvasControl->showConfirmDialog(
        DIALOG_TYPE::OK_CANCEL, ScriptLocalization::Get("POPUP/DELETE_SLOT"),
        [index, onComplete](DialogControl&) { Coroutiner::Add(deleteSlotCoroutine(index, onComplete)); },
        [onComplete](DialogControl&) {
            engine::Log::Info("[dialog canceled]");
            onComplete(false);
        });
}

engine::Routine SlotManager::deleteSlotCoroutine(int index, OnDeleted onComplete) {
    engine::Log::Info("[deleting save: {}]", index);
    co_await engine::EndOfFrame();
    // Reloading would roll back whatever the other slots have not stored yet.
    SaveManager::Save();
    SaveManager::DeleteSlot(index);
    ReloadSlots();
    onComplete(true);
}

}  // namespace Ruvek
