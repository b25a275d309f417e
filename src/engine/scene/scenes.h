#pragma once

#include <string>
#include <string_view>

#include "engine/content/request.h"
#include "engine/scene/node.h"

namespace engine {

/// The root nodes that came from one scene file, or that joined them later.
struct Scene {
    std::string name;
    List<Ref<Node>> roots;
};

enum class LoadMode {
    Add,
    Replace,  ///< Unloads every other scene first.
};

/// The loaded scenes. The scene `name` is the file scenes/name.yaml; one that cannot be loaded is a logged error.
namespace Scenes {

/// Loads and wakes inside the call.
void Load(std::string_view name, LoadMode mode = LoadMode::Add);
/// Parses on another thread; the nodes appear and wake at the start of a later frame, in the order of the requests.
/// The request is empty when there is no such scene.
Request LoadAsync(std::string_view name, LoadMode mode = LoadMode::Add);
/// The request is empty when the scene is neither loaded nor loading.
Request UnloadAsync(std::string_view name);

bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);
bool IsLoading(std::string_view name);

/// Visits every node of every scene, depth first, until `visit` returns false.
void Walk(Search search, FunctionRef<bool(Node&)> visit);

/// The first active node of that name.
Ref<Node> FindByName(std::string_view name);
Ref<Node> FindByTag(std::string_view tag);

/// The first component of that type on an active node.
template <class T>
Ref<T> Find() {
    Ref<T> found;
    Walk(Search::Active, [&](Node& node) { return !(found = node.Get<T>()); });
    return found;
}

template <class T>
List<Ref<T>> FindAll(Search search = Search::Active) {
    List<Ref<T>> found;
    Walk(search, [&](Node& node) {
        for (const Ref<T>& match : node.GetAll<T>()) found.push_back(match);
        return true;
    });
    return found;
}

/// Where new root nodes go: the oldest loaded scene, or `Lasting` while there is none.
Scene& Main();
/// The nodes that are kept across scenes.
Scene& Lasting();
/// Destroys every node, the lasting ones last.
void DestroyAll();

}  // namespace Scenes
}  // namespace engine
