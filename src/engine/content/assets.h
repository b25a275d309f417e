#pragma once

#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/content/request.h"
#include "engine/content/value_type.h"

namespace engine {

/// The asset store. Here and in `Resources`, `T` is an asset class, or `Node` or a component class for the root of a
/// template, which never wakes and is there to be given to `Clone`.
namespace Assets {

/// Throws when there is nothing of that type. `path` is as content writes it: "art/moon.svg", "materials/water".
Object& Require(std::string_view path, const RefType& type);
Asset& Create(const TypeInfo& type, std::string name);

/// Throws when there is nothing of that type.
template <class T>
Ref<T> Load(std::string_view path) {
    return dynamic_cast<T&>(Require(path, RefTypeOf<T>()));
}

/// Makes an asset in code. `Destroy` frees it; so does `ReleaseUnused`, once no `Ref` names it.
template <class T>
Ref<T> Create(std::string name = {}) {
    return static_cast<T&>(Create(TypeOf<T>(), std::move(name)));
}

/// Once the requests made so far have finished, destroys the assets that only unused assets refer to.
Request ReleaseUnused();
void DestroyAll();

}  // namespace Assets

/// The assets and templates under Resources/, which code finds by a path without extension.
namespace Resources {

Object* Find(std::string_view path, const RefType& type);
Request FindAsync(std::string_view path, const RefType& type);

/// Empty, and no error, when nothing of that type is there.
template <class T>
Ref<T> Load(std::string_view path) {
    return dynamic_cast<T*>(Find(path, RefTypeOf<T>()));
}

template <class T>
Request LoadAsync(std::string_view path) {
    return FindAsync(path, RefTypeOf<T>());
}

}  // namespace Resources
}  // namespace engine
