#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Texts and integers by key, kept from run to run in one file. Changes wait in memory until `Flush`.
namespace engine::Preferences {

/// Replaces what is in memory with the file in `dataFolder`, if there is one. A file that cannot be read is
/// set aside under another name. Without this call the store lives in memory only.
void Open(const std::filesystem::path& dataFolder);

/// Where the store is written; empty before `Open`.
std::filesystem::path File();

bool Has(std::string_view key);

/// `fallback` also stands in for a value of the other kind.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);

void Delete(std::string_view key);
void DeleteAll();

/// Writes the changes, if any. A failure is logged, leaves the old file whole and gives false;
/// the next call tries again.
bool Flush();

}  // namespace engine::Preferences
