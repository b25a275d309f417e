#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/static.h"

namespace engine {

template <class T>
class Type;

/// Shared data outside the scenes, with one instance for each path. Subclasses describe and register themselves like
/// components. One that no `Ref` names any more goes at the next `Assets::ReleaseUnused`.
class Asset : public Object {
public:
    /// The file's name without its extension.
    const std::string& Name() const override { return assetName; }
    void SetName(std::string name) { assetName = std::move(name); }
    /// Empty for an asset made by code or written inline.
    const std::string& Path() const { return assetPath; }
    std::string Label() const override { return assetPath.empty() ? assetName : assetPath; }

    /// Fills an asset whose type declares a `FileExtension` from its file. Throws when the file is broken.
    virtual void Decode(std::string_view /*bytes*/) {}
    /// After the fields were read or cloned; may throw. In a cycle, an asset this one names may not be filled yet.
    virtual void OnLoaded() {}

private:
    friend class AssetLoader;
    friend struct AssetStore;

    std::string assetName;
    std::string assetPath;
    /// The assets of one file stay and go together, or reloading it would make some of them twice.
    List<Ref<Asset>> assetFileMates;
};

}  // namespace engine
