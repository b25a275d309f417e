#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

#include "engine/content/assets.h"

namespace Ruvek {

/// For a record that a scene names either directly or by its resource path: loads and keeps it when it is not set.
template <class T>
const engine::Ref<T>& ResolveResource(engine::Ref<T>& record, const std::string& path) {
    if (!record && !path.empty()) record = engine::Resources::Load<T>(path);
    return record;
}

/// Loads what a stored path, "…Resources/name.asset", names. Empty when it is no such path or nothing is there.
template <class T>
engine::Ref<T> LoadStoredPath(std::string_view path, std::string_view assetExtension = ".asset") {
    constexpr std::string_view resPath = "Resources/";
    const std::size_t folder = path.find(resPath);
    if (folder == std::string_view::npos) return {};
    const std::string_view file = path.substr(folder + resPath.size());
    if (file.size() <= assetExtension.size()) return {};
    return engine::Resources::Load<T>(file.substr(0, file.size() - assetExtension.size()));
}

/// For `CheckContent`: throws when a path is given and no `T` is there.
template <class T>
void CheckResourcePath(const std::string& path) {
    if (!path.empty() && !engine::Resources::Load<T>(path))
        throw std::runtime_error(fmt::format("there is no resource '{}'", path));
}

}  // namespace Ruvek
