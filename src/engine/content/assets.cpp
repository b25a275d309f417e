/*
 * Finds assets for game code and keeps the store's list of them. Lookups go through `AssetLoader`,
 * after which `RefType::Pick` selects the object of the wanted type; `Require` throws when there
 * is none, while `Resources::Find` returns null. `Create` adds to the list `all`, which
 * `ReleaseUnused` and `DestroyAll` thin out or empty.
 */
#include "engine/content/assets.h"

#include <fmt/core.h>

#include "engine/content/assembly.h"
#include "engine/content/asset_loader.h"
#include "engine/content/asset_store.h"
#include "engine/content/documents.h"
#include "engine/content/files.h"

namespace engine {

Object& Assets::Require(std::string_view path, const RefType& type) {
    if (Object* picked = type.Pick(AssetLoader::Load(path))) return *picked;
    throw std::runtime_error(fmt::format("'{}' is no {}", path, TypeInfo::NameOf(type.target)));
}

Asset& Assets::Create(const TypeInfo& type, std::string name) {
    auto& asset = dynamic_cast<Asset&>(type.Create());
    asset.SetName(std::move(name));
    List<Ref<Asset>>& all = AssetStore::Get().all;
    // Null entries are cleared only when the list would otherwise have to grow, which spares a
    // pass over it on most calls.
    if (all.size() == all.capacity()) std::erase(all, nullptr);
    all.push_back(asset);
    return asset;
}

Request Assets::ReleaseUnused() {
    return Request::Make({}, [] {
        // Destroyed objects hold their references until they are freed, which is safe between two frames.
        do {
            // Freeing one round of assets can drop the last references to others, so this repeats
            // until a sweep finds nothing.
            Object::FreeRetired();
        } while (AssetStore::Get().Sweep());
        return RefBase();
    });
}

void Assets::DestroyAll() {
    List<Ref<Asset>>& all = AssetStore::Get().all;
    while (!all.empty()) {
        // The list is emptied first, so an asset created during destruction lands in the fresh
        // list and falls to the next round.
        for (const Ref<Asset>& asset : std::exchange(all, {})) DestroyNow(asset);
    }
}

Object* Resources::Find(std::string_view path, const RefType& type) {
    const std::string stem = fmt::format("Resources/{}", path);
    Object* found = nullptr;
    const auto tryFile = [&](const std::string& file) {
        if (!found) Guarded(nullptr, [&] { found = type.Pick(AssetLoader::LoadFile(file)); });
    };
    if (Documents::Exists(stem + ".yaml")) tryFile(stem + ".yaml");
    if (found) return found;
    // For "icons/moon" this lists Resources/icons and accepts "Resources/icons/moon.svg" if some
    // type decodes it. A file of the wrong type does not end the search.
    for (const std::string& file : Files::ListAll(stem.substr(0, stem.rfind('/')))) {
        if (file.substr(0, file.rfind('.')) == stem && AssetLoader::TypeForFile(file)) tryFile(file);
    }
    return found;
}

Request Resources::FindAsync(std::string_view path, const RefType& type) {
    // The path is copied, but `type` is kept by address and must outlive the request. Only the
    // .yaml file is preloaded.
    return Request::Make([file = fmt::format("Resources/{}.yaml", path)] { Assembly::Preload(file); },
                         [path = std::string(path), type = &type] {
                             const Object* found = Find(path, *type);
                             return found ? RefBase(*found) : RefBase();
                         });
}

}  // namespace engine
