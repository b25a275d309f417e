#pragma once

#include <string>
#include <string_view>

#include "engine/content/asset.h"

namespace Ruvek {

/// A record that save slots can name.
class GUIDAsset : public engine::Asset {
public:
    static void Describe(engine::Type<GUIDAsset>& type);

    /// Unique among all records, and never changed once players have it in their saves.
    std::string guid;
};

/// The index of the first record with that GUID, or -1.
template <class T>
int GetAssetIndex(const engine::List<engine::Ref<T>>& records, std::string_view guid) {
    for (int i = 0; i < records.Count() && !guid.empty(); ++i) {
        if (records[i] && records[i]->guid == guid) return i;
    }
    return -1;
}

template <class T>
engine::Ref<T> GetAsset(const engine::List<engine::Ref<T>>& records, std::string_view guid) {
    const int index = GetAssetIndex(records, guid);
    return index < 0 ? nullptr : records[index];
}

}  // namespace Ruvek
