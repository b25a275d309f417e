/*
 * Turns save slots and global settings into JSON text and back. A VisitMembers overload for each
 * record names its members, and ToJson and FromJson both walk that list, choosing at compile time
 * how to treat optionals, lists, records and plain values. WriteText and ReadText wrap the two for
 * the public functions. Malformed text or a value of the wrong type ends reading with an
 * exception.
 */
#include "core/save/save_json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Ruvek::SaveJson {
namespace {

// With `float` as its number type it writes the shortest text that reads back to the same 32 bits.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// No record nests nearly this deep, and copying a deeper tree could exhaust the stack.
constexpr int kDeepestNesting = 64;

// Serves both directions, so a member left out here is neither written nor read. The order of the
// calls is the order in the text, since the object type keeps insertion order.
void VisitMembers(GlobalSettingsData& record, auto visit) {
    visit("vsync", record.vsync);
    visit("fullscreen", record.fullscreen);
    visit("resolution", record.resolution);
    visit("currentSlot", record.currentSlot);
    visit("showRateUsPopup", record.showRateUsPopup);
    visit("useEveryPlay", record.useEveryPlay);
    visit("useCamera", record.useCamera);
    visit("useMicrophone", record.useMicrophone);
}

void VisitMembers(SaveStatsData& record, auto visit) {
    visit("deaths", record.deaths);
    visit("cloudDistance", record.cloudDistance);
    visit("riderDistance", record.riderDistance);
    visit("vinylSwitchs", record.vinylSwitchs);
    visit("feededCoconuts", record.feededCoconuts);
    visit("openedEasterEggs", record.openedEasterEggs);
}

void VisitMembers(SaveSettingsData& record, auto visit) {
    visit("language", record.language);
    visit("musicVolume", record.musicVolume);
    visit("soundVolume", record.soundVolume);
    visit("cursorSensitivity", record.cursorSensitivity);
    visit("recordService", record.recordService);
    visit("postprocess", record.postprocess);
    visit("reflections", record.reflections);
    visit("antialiasing", record.antialiasing);
    visit("graphics", record.graphics);
    visit("motionControl", record.motionControl);
}

void VisitMembers(LevelStageData& record, auto visit) {
    visit("ID", record.ID);
}

void VisitMembers(LevelData& record, auto visit) {
    visit("ID", record.ID);
    visit("completed", record.completed);
    visit("unlockedStages", record.unlockedStages);
}

void VisitMembers(HintData& record, auto visit) {
    visit("ID", record.ID);
    visit("unlockedHints", record.unlockedHints);
}

void VisitMembers(SaveHighscoreData& record, auto visit) {
    visit("ID", record.ID);
    visit("value", record.value);
}

void VisitMembers(SaveData& record, auto visit) {
    visit("ID", record.ID);
    visit("avatarID", record.avatarID);
    visit("characterID", record.characterID);
    visit("lastLoginEmail", record.lastLoginEmail);
    visit("useFacebook", record.useFacebook);
    visit("stats", record.stats);
    visit("settings", record.settings);
    visit("selectedSkin", record.selectedSkin);
    visit("unlockedLevels", record.unlockedLevels);
    visit("hints", record.hints);
    visit("bones", record.bones);
    visit("bulbs", record.bulbs);
    visit("skins", record.skins);
    visit("highscores", record.highscores);
    visit("achievements", record.achievements);
    visit("spentBulbs", record.spentBulbs);
    visit("spentBones", record.spentBones);
}

template <class T>
concept Optional = requires(T value) {
    value.has_value();
};
// Told by `Count`, which std::string lacks; a test for mere iteration would store strings as
// arrays of characters.
template <class T>
concept Array = requires(T value) {
    value.Count();
};
template <class T>
concept Record = requires(T value) {
    VisitMembers(value, [](auto&&...) {});
};

template <class T>
Json ToJson(T& value) {
    if constexpr (Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Array<T>) {
        Json array = Json::array();
        for (auto& item : value) array.push_back(ToJson(item));
        return array;
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        VisitMembers(value, [&](const char* name, auto& member) { object[name] = ToJson(member); });
        return object;
    } else if constexpr (std::is_same_v<T, float>) {
        // JSON has no NaN or infinity. The library would write null for them, which reading a
        // float refuses, so the whole slot would fail to load.
        return std::isfinite(value) ? value : 0.f;
    } else {
        // Enums end up here too and are stored as their number, AUTO as 3, so the order of the
        // enumerators is part of the format.
        return value;
    }
}

void Expect(bool holds, const char* wanted, const Json& found) {
    if (!holds) throw std::runtime_error(std::string("expected ") + wanted + ", found " + found.type_name());
}

// Accepts 3 and 3.0, but throws for 3.5 and for 3000000000, which is beyond 32 bits. The is_number
// check is needed because the library would convert true to 1.
int ToInt(const Json& json) {
    const double number = json.get<double>();
    Expect(json.is_number() && number == std::trunc(number) && number >= INT32_MIN && number <= INT32_MAX,
           "a 32-bit integer", json);
    return static_cast<int>(number);
}

template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (Optional<T>) {
        // Null leaves the optional as it was, which in a fresh record is empty.
        if (!json.is_null()) FromJson(json, value.emplace());
    } else if constexpr (Array<T>) {
        Expect(json.is_array(), "an array", json);
        for (const Json& item : json) {
            // Null items are dropped, so a list of three with one null reads as two records.
            if (!item.is_null()) FromJson(item, value.emplace_back());
        }
    } else if constexpr (Record<T>) {
        Expect(json.is_object(), "an object", json);
        VisitMembers(value, [&](const char* name, auto& member) {
            // Names in the text that no visitor asks for are passed over without an error.
            if (const auto found = json.find(name); found != json.end()) FromJson(*found, member);
        });
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        value = static_cast<T>(ToInt(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_null()) json.get_to(value);
    } else {
        json.get_to(value);
    }
}

// Takes a copy because ToJson and VisitMembers need a record they could change, while the callers
// hold a const one.
template <class T>
std::string WriteText(T record) {
    return ToJson(record).dump();
}

template <class T>
std::optional<T> ReadText(std::string_view text) {
    // Throws while parsing is still going on, so the deep tree is never completed. Returning false
    // would only discard the value and let the rest through.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw std::runtime_error("nested too deeply");
        return true;
    };
    // Wrapped in an optional so that the text null, which Write gives for an empty slot, reads
    // back as an empty result and not as an error.
    std::optional<T> record;
    FromJson(Json::parse(text, limitDepth), record);
    return record;
}

}  // namespace

std::string Write(const std::optional<SaveData>& slot) {
    return WriteText(slot);
}
std::string Write(const GlobalSettingsData& settings) {
    return WriteText(settings);
}
std::optional<SaveData> ReadSlot(std::string_view text) {
    return ReadText<SaveData>(text);
}
std::optional<GlobalSettingsData> ReadGlobalSettings(std::string_view text) {
    return ReadText<GlobalSettingsData>(text);
}

}  // namespace Ruvek::SaveJson
