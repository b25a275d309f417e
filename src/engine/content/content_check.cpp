/*
 * Loads the content files one by one and calls `CheckContent` on the objects that the loaders
 * report through `Note`. Reports gather in `state` only while `Run` is going, and `CheckNoted`
 * works them off after each file. `Run` then hands over the names of the types it met and clears
 * them.
 */
#include "engine/content/content_check.h"

#include <map>

#include "engine/content/assembly.h"
#include "engine/content/asset_loader.h"
#include "engine/content/documents.h"
#include "engine/content/files.h"
#include "engine/content/type_info.h"

namespace engine::ContentCheck {
namespace {

struct Noted {
    RefBase object;
    // A copy, because the view in `Data` may point into a caller's string, as it does in
    // `AssetLoader::Decode`.
    std::string file;
    int line;
};

struct State {
    bool running = false;
    std::vector<Noted> noted;
    std::set<std::string> usedTypes;
};
Static<State> state;

void CheckNoted() {
    // A check may load more.
    while (!state->noted.empty()) {
        std::set<Object*> checked;
        // Taken out whole, so that notes added by a check go to a fresh vector and do not disturb
        // this loop.
        const std::vector<Noted> batch = std::exchange(state->noted, {});
        // Backwards, so that a fault is laid at the last file that touched the object.
        for (auto noted = batch.rbegin(); noted != batch.rend(); ++noted) {
            Object* object = noted->object.Target();
            // An object noted first by a template and then by a scene is checked once, at the
            // scene's line.
            if (!object || !checked.insert(object).second) continue;
            state->usedTypes.insert(object->GetType().Name());
            const Data where{.line = noted->line, .file = noted->file};
            Guarded(nullptr, [&] { ContentError::At(where, [&] { object->CheckContent(); }); });
        }
    }
}

void CheckScene(const std::string& file) {
    const List<Ref<Node>> roots = Assembly::BuildScene(file);
    // Has to happen while the scene's nodes still exist.
    CheckNoted();
    for (const Ref<Node>& root : roots) DestroyNow(root);
}

void CheckFile(const std::string& file) {
    if (!file.ends_with(".yaml")) {
        if (AssetLoader::TypeForFile(file)) AssetLoader::LoadFile(file);
        return;
    }
    // Parsed even if nothing below loads it, so broken YAML is found in any such file.
    const auto document = Documents::Get(file);
    // "scenes/park.yaml" has one slash and is a scene; "scenes/park/trees.yaml" has two and is
    // not.
    if (file.starts_with("scenes/") && std::ranges::count(file, '/') == 1) return CheckScene(file);
    // A scene's pieces are checked with their scene, and tables of settings by whoever reads them.
    const bool isTemplate = file.starts_with("templates/") || file.starts_with("Resources/");
    if (isTemplate || (document->IsMap() && document->Find("asset"))) AssetLoader::LoadFile(file);
}

}  // namespace

std::set<std::string> Run() {
    state->running = true;
    for (const std::string& file : Files::ListAll("")) {
        Guarded(nullptr, [&] { CheckFile(file); });
        CheckNoted();
    }
    state->running = false;
    return std::exchange(state->usedTypes, {});
}

void Note(Object& object, const Data& where) {
    // Outside a run nothing is stored, since each note holds a reference that `AssetStore::Sweep`
    // would count as use.
    if (state->running) state->noted.push_back({object, std::string(where.file), where.line});
}

}  // namespace engine::ContentCheck
