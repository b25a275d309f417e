/*
 * Turns a content path into a live asset, taking it from the store when it is there and making it
 * otherwise. `Load` deals with the `#name` part and passes the file on to `LoadFile`, which
 * decides between decoding, a data asset and a template. Each of these three enters its asset in
 * the store through `Enlist` before filling it, so a load of the same path that happens during
 * filling finds the object instead of starting again.
 */
#include "engine/content/asset_loader.h"

#include <fmt/core.h>

#include "engine/content/assembly.h"
#include "engine/content/asset_container.h"
#include "engine/content/asset_store.h"
#include "engine/content/assets.h"
#include "engine/content/content_check.h"
#include "engine/content/documents.h"
#include "engine/content/files.h"
#include "engine/content/reader.h"
#include "engine/content/type.h"

namespace engine {
namespace {

std::string StemOf(std::string_view file) {
    return std::filesystem::path(file).stem().string();
}

Asset* FindLoaded(std::string_view path) {
    const auto& byPath = AssetStore::Get().byPath;
    const auto found = byPath.find(path);
    return found == byPath.end() ? nullptr : found->second.Get();
}

// Tries "moon", "moon.yaml" and "templates/moon.yaml" for "moon". A candidate that is already
// loaded wins over one that only exists as a file, whatever their order.
std::string FileFor(std::string_view path) {
    const std::string candidates[] = {std::string(path), fmt::format("{}.yaml", path),
                                      fmt::format("templates/{}.yaml", path)};
    for (const std::string& file : candidates) {
        if (FindLoaded(file)) return file;
    }
    for (const std::string& file : candidates) {
        if (Files::Exists(file)) return file;
    }
    throw std::runtime_error(fmt::format("there is no asset or template '{}'", path));
}

const TypeInfo& DeclaredType(const Data& data) {
    const Data& name = data.Require("asset");
    const TypeInfo* type = TypeInfo::Find(name.AsText());
    if (!type || !type->IsAsset() || !type->CanCreate())
        throw ContentError(name, fmt::format("unknown asset type '{}'", name.text));
    return *type;
}

// `mayContain` is true only for the outer asset of a file, so a contained or inline asset with a
// `contains` key is refused. `OnLoaded` relies on the fields and so comes after them.
void Fill(Asset& asset, const Data& data, bool mayContain, Reader reader = {}) {
    Guarded(nullptr, [&] {
        mayContain ? reader.ReadFields(data, asset, {"asset", "contains"}) : reader.ReadFields(data, asset, {"asset"});
        ContentError::At(data, [&] { asset.OnLoaded(); });
    });
    ContentCheck::Note(asset, data);
}

}  // namespace

Object& AssetLoader::Load(std::string_view path, std::string_view fromFile) {
    // "materials/water#foam" gives the file "materials/water.yaml" and the inner path
    // "materials/water.yaml#foam". Without a '#', `hash` is `npos` and `filePath` is the whole
    // path.
    const std::size_t hash = path.find('#');
    const std::string_view filePath = path.substr(0, hash);
    const std::string file = filePath == "." ? std::string(fromFile) : FileFor(filePath);
    if (hash == path.npos) return LoadFile(file);

    const std::string innerPath = file + std::string(path.substr(hash));
    // Loading the file comes first because it may enlist the very asset that `FindLoaded` looks
    // for next. For a template the cast sees its root node, not the `TemplateAsset`.
    const auto* container = dynamic_cast<AssetContainer*>(&LoadFile(file));
    if (Asset* inner = FindLoaded(innerPath)) return *inner;
    if (Asset* inner = container ? container->FindContained(path.substr(hash + 1)) : nullptr) return *inner;
    throw std::runtime_error(fmt::format("{} contains no '{}'", file, path.substr(hash + 1)));
}

Object& AssetLoader::LoadFile(const std::string& file) {
    Asset* asset = FindLoaded(file);
    if (!asset && !file.ends_with(".yaml")) asset = &Decode(file);
    if (!asset) {
        // The shared pointer keeps the document alive while `LoadDataAsset` holds pointers into
        // it, even if `Documents::Forget` runs meanwhile.
        const auto document = Documents::Get(file);
        if (!document->IsMap()) throw ContentError(*document, "expected a template or an asset");
        asset = document->Find("asset") ? &LoadDataAsset(file, *document) : &LoadTemplate(file);
    }
    // A template is represented by its root node, both when just loaded and when found in the
    // store.
    if (auto* nodes = dynamic_cast<TemplateAsset*>(asset)) return *nodes->root;
    return *asset;
}

// Makes a new asset on each call and gives it no entry in `byPath`, so no path leads to it.
Asset& AssetLoader::LoadInline(const Data& data, Reader reader) {
    Asset& asset = Assets::Create(DeclaredType(data), data.key);
    Fill(asset, data, false, reader);
    return asset;
}

// The extension is compared with its dot, as ".svg" for "art/moon.svg".
const TypeInfo* AssetLoader::TypeForFile(std::string_view file) {
    const std::string extension = std::filesystem::path(file).extension().string();
    const auto type =
        std::ranges::find_if(TypeInfo::All(), [&](const TypeInfo* each) { return each->Decodes(extension); });
    return type == TypeInfo::All().end() ? nullptr : *type;
}

Asset& AssetLoader::Enlist(const TypeInfo& type, const std::string& path, std::string name) {
    Asset& asset = Assets::Create(type, std::move(name));
    asset.assetPath = path;
    // Assigns rather than inserts, so an entry left from an earlier asset is replaced.
    AssetStore::Get().byPath[path] = asset;
    return asset;
}

// Everything in the file is enlisted before anything is filled, which is what lets references go in cycles.
Asset& AssetLoader::LoadDataAsset(const std::string& file, const Data& document) {
    Asset& outer = Enlist(DeclaredType(document), file, StemOf(file));
    std::vector<std::pair<Asset*, const Data*>> inner;
    if (const Data* contents = document.Find("contains")) {
        for (const Data& entry : contents->AsMap()) {
            Guarded(nullptr, [&] {
                // The key has the form that `Load` builds for its lookup. An entry whose type is
                // refused throws before it joins `inner`, so it is neither linked nor filled.
                inner.emplace_back(&Enlist(DeclaredType(entry), file + '#' + entry.key, entry.key), &entry);
            });
        }
    }
    // `AssetStore::Sweep` follows these links, so one asset in use keeps its whole file. Inner
    // assets reach each other by way of the outer one.
    for (const auto& [asset, data] : inner) {
        asset->assetFileMates.push_back(outer);
        outer.assetFileMates.push_back(asset);
    }
    // The outer asset comes last, so its `OnLoaded` runs after the inner ones have been through
    // theirs.
    for (const auto& [asset, data] : inner) Fill(*asset, *data, false);
    Fill(outer, document, true);
    return outer;
}

Asset& AssetLoader::LoadTemplate(const std::string& file) {
    Assembly assembly;
    // Runs before `Enlist`, so a template that cannot be built leaves nothing in the store.
    const Ref<Node> root = assembly.BuildTemplate(file);
    auto& asset = static_cast<TemplateAsset&>(Enlist(TypeOf<TemplateAsset>(), file, StemOf(file)));
    // Must be set before the fields are read: a field that refers back to this template gets it
    // from `LoadFile`, which dereferences `root`.
    asset.root = root;
    assembly.ReadFields();
    return asset;
}

Asset& AssetLoader::Decode(const std::string& file) {
    const TypeInfo* type = TypeForFile(file);
    const std::optional<std::string> bytes = Files::Read(file);
    // Both checks stand before `Enlist`, so a failure here leaves no asset behind.
    if (!type || !bytes) throw ContentError(file, 0, type ? "cannot be read" : "is of no known kind");
    Asset& asset = Enlist(*type, file, StemOf(file));
    // Its line stays 0, so errors name the file alone.
    const Data wholeFile{.file = file};
    try {
        ContentError::At(wholeFile, [&] {
            asset.Decode(*bytes);
            asset.OnLoaded();
        });
    } catch (const ContentError&) {
        // The asset is already enlisted, so a half-decoded one must be destroyed before the error
        // travels on. `ContentError::At` turns other standard exceptions into `ContentError`, so
        // this handler sees those too.
        DestroyNow(asset);
        throw;
    }
    ContentCheck::Note(asset, wholeFile);
    return asset;
}

}  // namespace engine
