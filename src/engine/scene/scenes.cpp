/*
 * Owns the loaded scenes and the lasting one, and builds, unloads and searches them. Load builds
 * inside the call, while LoadAsync preloads in the first step of a request and builds in the
 * second. The list runs from oldest to newest, which sets the order of searches and the scene that
 * Main returns.
 */
#include "engine/scene/scenes.h"

#include <fmt/core.h>

#include <list>

#include "engine/base/log.h"
#include "engine/base/static.h"
#include "engine/content/assembly.h"
#include "engine/content/documents.h"
#include "engine/content/files.h"
#include "engine/platform/large_pages.h"

namespace engine::Scenes {
namespace {

struct State {
    // A list keeps a Scene& valid while other scenes come and go.
    std::list<Scene> loaded;
    Scene lasting;
    List<std::string> loading;
};
Static<State> state;

std::string FileOf(std::string_view name) {
    return fmt::format("scenes/{}.yaml", name);
}

bool ExistsOrComplain(std::string_view name) {
    if (!Exists(name)) Log::Error("there is no scene '{}'", name);
    return Exists(name);
}

// The loop relies on DestroyNow taking the node out of the roots, and reads the front anew because
// callbacks may change them.
void DestroyRoots(Scene& scene) {
    while (!scene.roots.empty()) DestroyNow(Ref<Node>(scene.roots.front()));
}

void Unload(std::list<Scene>::iterator scene) {
    // Out of the list first, so that nodes made by the last callbacks go elsewhere.
    std::list<Scene> leaving;
    // Splicing moves the element without copying it, so the iterator still points to the scene,
    // which ends with this function.
    leaving.splice(leaving.end(), state->loaded, scene);
    DestroyRoots(*scene);
}

void UnloadAll() {
    while (!state->loaded.empty()) Unload(std::prev(state->loaded.end()));
}

void Build(const std::string& name, LoadMode mode) {
    Guarded(nullptr, [&] {
        // Built before anything is unloaded: if this throws, the present scenes stay, even with
        // Replace.
        const List<Ref<Node>> roots = Assembly::BuildScene(FileOf(name));
        if (mode == LoadMode::Replace) UnloadAll();
        // The scene is listed before its roots enter, so code that runs during Enter already finds
        // it loaded.
        Node::Enter(state->loaded.emplace_back(Scene{name}), roots);
    });
    // What a scene holds lies mostly in the heap, which the load has just filled.
    LargePages::HoldHeap();
}

Ref<Node> FindNode(FunctionRef<bool(const Node&)> matches) {
    Ref<Node> found;
    Walk(Search::Active, [&](Node& node) {
        if (matches(node)) found = node;
        return !found;
    });
    return found;
}

}  // namespace

void Load(std::string_view name, LoadMode mode) {
    if (ExistsOrComplain(name)) Build(std::string(name), mode);
}

Request LoadAsync(std::string_view name, LoadMode mode) {
    if (!ExistsOrComplain(name)) return {};
    state->loading.emplace_back(name);
    // Both steps run after the caller's string view may have ended, so they hold strings of their
    // own.
    return Request::Make([file = FileOf(name)] { Assembly::Preload(file); },
                         [name = std::string(name), mode] {
                             // Removed before the build, so a failed build does not leave the name
                             // marked as loading.
                             state->loading.Remove(name);
                             Build(name, mode);
                             return RefBase();
                         });
}

Request UnloadAsync(std::string_view name) {
    if (!IsLoaded(name) && !IsLoading(name)) return {};
    return Request::Make({}, [name = std::string(name)] {
        // Looked up only now, since the scene may still have been loading at the call or may have
        // gone since. Of several with the same name, the oldest goes.
        const auto scene = std::ranges::find(state->loaded, name, &Scene::name);
        if (scene != state->loaded.end()) Unload(scene);
        return RefBase();
    });
}

bool Exists(std::string_view name) {
    return Files::Exists(FileOf(name));
}

bool IsLoaded(std::string_view name) {
    return std::ranges::find(state->loaded, name, &Scene::name) != state->loaded.end();
}

bool IsLoading(std::string_view name) {
    return state->loading.Contains(std::string(name));
}

void Walk(Search search, FunctionRef<bool(Node&)> visit) {
    const auto walkScene = [&](const Scene& scene) {
        // The count is read on each turn, so roots added or removed by a visit do not take the
        // index out of range.
        for (int i = 0; i < scene.roots.Count(); ++i) {
            Node& root = *scene.roots[i];
            if ((root.IsActive() || search == Search::All) && !root.Walk(search, visit)) return false;
        }
        return true;
    };
    // The lasting scene comes last, and only if no visit has ended the walk.
    if (std::ranges::all_of(state->loaded, walkScene)) walkScene(state->lasting);
}

Ref<Node> FindByName(std::string_view name) {
    return FindNode([&](const Node& node) { return node.Name() == name; });
}

Ref<Node> FindByTag(std::string_view tag) {
    return FindNode([&](const Node& node) { return node.tag == tag; });
}

Scene& Main() {
    return state->loaded.empty() ? state->lasting : state->loaded.front();
}

Scene& Lasting() {
    return state->lasting;
}

void DestroyAll() {
    UnloadAll();
    DestroyRoots(state->lasting);
}

}  // namespace engine::Scenes
