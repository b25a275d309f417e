/*
 * Keeps the save slots and the device's settings in one shared state, between the preferences
 * store and the rest of the game. The first access loads: texts go from preferences through
 * SaveJson into the slots, and callers then work on references into them. Changes reach the store
 * again when Save writes the global record and every slot. The current slot number lives in the
 * global record, which is read on its own first use, so finding the current slot always goes
 * through globalSettings.
 */
#include "core/save/save_manager.h"

#include <array>

#include "core/save/auto_save.h"
#include "core/save/save_json.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"

// The slots and their storage. What a slot holds is in save_progress.cpp, the calendar in holidays.cpp.
namespace Ruvek {
namespace {

namespace Preferences = engine::Preferences;

struct State {
    bool loaded = false;
    std::array<std::optional<SaveData>, SaveManager::SAVE_SLOT_COUNT> slots;
    std::optional<GlobalSettingsData> globalSettings;
    engine::Ref<AutoSave> autoSaveInstance;
};
engine::Static<State> state;

// A stored slot number of 7 becomes 2, and -1 becomes 0.
int ClampSlot(int slot) {
    return std::clamp(slot, 0, SaveManager::SAVE_SLOT_COUNT - 1);
}

std::string SlotKey(int slot) {
    return fmt::format("{}{}", SaveManager::SAVE_DATA_KEY, slot);
}

// Loading comes first, so an empty entry means an empty slot and not an unread one. A number
// outside 0 to 2 makes at() throw; callers with unchecked numbers clamp or compare first.
std::optional<SaveData>& LoadedSlot(int slot) {
    if (!state->loaded) SaveManager::Load();
    return state->slots.at(slot);
}

SaveData& FilledSlot(int slot) {
    std::optional<SaveData>& entry = LoadedSlot(slot);
    if (!entry) entry = SaveData::ForNewSlot(slot);
    return *entry;
}

/// The next save overwrites `key`, and someone may yet be able to mend what it held.
void KeepUnreadable(const std::string& key, const std::string& text) {
    for (int number = 1;; ++number) {
        const std::string sideKey = fmt::format("{}_unreadable_{}", key, number);
        // The text is also the fallback, so the test passes for a free key and for one that
        // already holds this very text. Loading the same broken text twice therefore takes one
        // side key, while a different text moves on to the next number.
        if (Preferences::GetString(sideKey, text) == text) return Preferences::SetString(sideKey, text);
    }
}

}  // namespace

void SaveManager::Init() {
    if (!state->loaded) Load();
    if (!state->autoSaveInstance) state->autoSaveInstance = CreateAutoSave();
}

engine::Ref<AutoSave> SaveManager::CreateAutoSave() {
    return engine::Node::Create("AutoSave")->Add<AutoSave>();
}

void SaveManager::Load() {
    // Set before the work, because FilledSlot below asks for a loaded state and would otherwise
    // call Load again without end.
    state->loaded = true;
    for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot) LoadFromSlot(slot);
    FilledSlot(CurrentUser());
}

void SaveManager::LoadFromSlot(int slot) {
    const std::string text = Preferences::GetString(SlotKey(slot));
    // Without a stored text the slot in memory stays as it is.
    if (text.empty()) return;
    try {
        std::optional<SaveData>& entry = state->slots[slot] = SaveJson::ReadSlot(text);
        // settings() dereferences this without a check, so a slot read without settings gets them
        // here.
        if (entry && !entry->settings) entry->settings = SaveSettingsData::ForNewSlot();
    } catch (const std::exception& failure) {
        engine::Log::Warning("SaveManager, Load, Deserialization Failed!, player: {}, Exception: {}", slot,
                             failure.what());
        KeepUnreadable(SlotKey(slot), text);
    }
}

void SaveManager::Save() {
    // Saving an unloaded state would write empty slots over the stored ones.
    if (!state->loaded) Load();
    SaveGlobalSettingsData();
    for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot) SaveToSlot(slot);
    Preferences::Flush();
}

void SaveManager::SaveToSlot(int slot) {
    try {
        // An empty slot is written too, as `null`. If Write throws, SetString is not reached: the
        // earlier text stays, and the loop in Save goes on to the next slot.
        Preferences::SetString(SlotKey(slot), SaveJson::Write(state->slots[slot]));
    } catch (const std::exception& failure) {
        engine::Log::Warning("SaveManager, Save, Serialization Failed! Exception: {}", failure.what());
        engine::Log::Warning("SaveManager, Save, Serialization Failed!, player: {}", slot);
    }
}

GlobalSettingsData& SaveManager::globalSettings() {
    InitGlobalSettingsData();
    return *state->globalSettings;
}

void SaveManager::InitGlobalSettingsData() {
    auto& record = state->globalSettings;
    if (record) return;
    try {
        const std::string text = Preferences::GetString(SAVE_DATA_GLOBAL_KEY);
        if (!text.empty()) record = SaveJson::ReadGlobalSettings(text);
    } catch (const std::exception& failure) {
        engine::Log::Warning("SaveManager, InitGlobalSettingsData, Deserialization Failed! Exception: {}",
                             failure.what());
    }
    if (!record) record.emplace();
    // CurrentUser hands this number out unchecked as an index, so it is brought into range once
    // here.
    record->currentSlot = ClampSlot(record->currentSlot);
    SaveGlobalSettingsData();
}

void SaveManager::SaveGlobalSettingsData() {
    if (!state->globalSettings) return;
    try {
        Preferences::SetString(SAVE_DATA_GLOBAL_KEY, SaveJson::Write(*state->globalSettings));
    } catch (const std::exception& failure) {
        engine::Log::Warning("SaveManager, SaveGlobalSettingsData, Serialization Failed! Exception: {}",
                             failure.what());
    }
}

// The reference points into the slot itself, so it must not be kept across DeleteSlot or
// DeleteAll.
SaveData& SaveManager::data() {
    Init();
    return FilledSlot(CurrentUser());
}

int SaveManager::CurrentUser() {
    return globalSettings().currentSlot;
}

void SaveManager::SetCurrentUser(int slot) {
    slot = ClampSlot(slot);
    FilledSlot(slot);
    // The exchange yields the previous slot. Choosing the same one again ends here, with no save
    // and no event.
    if (std::exchange(globalSettings().currentSlot, slot) == slot) return;
    Save();
    (*OnCurrentUserChanged)(slot);
}

bool SaveManager::UserExists(int slot) {
    return LoadedSlot(slot).has_value();
}

const LevelData* SaveManager::GetLevelFromSlot(std::string_view guid, int slot) {
    Init();
    // The range test must stand first, since UserExists throws for a number out of range.
    if (slot != ClampSlot(slot) || !UserExists(slot)) return nullptr;
    return FindRecord(LoadedSlot(slot)->unlockedLevels, guid);
}

void SaveManager::DeleteSlot(int slot) {
    LoadedSlot(slot).reset();
    if (!Preferences::Has(SlotKey(slot))) return;
    engine::Log::Info("[DELETING SLOT: {}]", SlotKey(slot));
    Preferences::Delete(SlotKey(slot));
}

void SaveManager::DeleteAll() {
    Preferences::DeleteAll();
    // The auto save is carried over, so that Init does not create a second one. All else starts
    // empty, and Init finds the store already cleared.
    state = State{.autoSaveInstance = state->autoSaveInstance};
    Init();
}

}  // namespace Ruvek
