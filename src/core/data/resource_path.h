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

/// For `CheckContent`: throws when a path is given and no `T` is there.
template <class T>
void CheckResourcePath(const std::string& path) {
    if (!path.empty() && !engine::Resources::Load<T>(path))
        throw std::runtime_error(fmt::format("there is no resource '{}'", path));
}

}  // namespace Ruvek
