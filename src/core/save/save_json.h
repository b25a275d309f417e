#pragma once

#include "core/save/save_data.h"

/// The stored texts of the save records. Nothing stands for the text `null`. Each function throws when it cannot.
namespace Ruvek::SaveJson {

std::string Write(const std::optional<SaveData>& slot);
std::string Write(const GlobalSettingsData& settings);
std::optional<SaveData> ReadSlot(std::string_view text);
std::optional<GlobalSettingsData> ReadGlobalSettings(std::string_view text);

}  // namespace Ruvek::SaveJson
