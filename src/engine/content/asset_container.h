#pragma once

#include <string_view>

namespace engine {

class Asset;

/// An asset that makes further assets out of its own text. Content reaches them as `path#name`.
class AssetContainer {
public:
    /// Null when there is none of that name.
    virtual Asset* FindContained(std::string_view name) const = 0;

protected:
    ~AssetContainer() = default;
};

}  // namespace engine
