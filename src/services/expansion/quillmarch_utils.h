#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/content/data.h"

namespace Quillmarch::SDK::Utils {

/// The forms in which times and records cross the bridge. A record has `ToJSON()` and a static `FromJSON(Data)`.
namespace QuillmarchUtils {

/// A moment, the same in every time zone.
using DateTime = std::chrono::system_clock::time_point;

DateTime ConvertUnixTimeMillisToDateTime(std::int64_t ms);
/// The fraction of a millisecond is cut off.
std::int64_t ConvertDateTimeToUnixTimeMillis(DateTime date);

/// As a JSON string.
std::string Quote(std::string_view text);

template <class T>
std::string ArrayToJSON(const engine::List<T>& array) {
    std::string items;
    for (const T& item : array) items += (items.empty() ? "" : ",") + item.ToJSON();
    return "[" + items + "]";
}

/// Throws for a text that is no such array.
template <class T>
engine::List<T> JSONToArray(std::string_view json) {
    const engine::Data items = engine::Data::Parse(json, "JSON");
    engine::List<T> array;
    for (const engine::Data& item : items.AsList()) array.push_back(T::FromJSON(item));
    return array;
}

}  // namespace QuillmarchUtils
}  // namespace Quillmarch::SDK::Utils
