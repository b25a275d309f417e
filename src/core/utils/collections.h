#pragma once

#include <utility>

#include "engine/base/list.h"
#include "engine/math/random.h"
#include "engine/scene/event.h"

namespace Ruvek {

namespace Randomizers {

template <class T>
void Shuffle(engine::List<T>& list) {
    for (int n = list.Count(); n > 1; --n) std::swap(list[engine::Random::Integer(0, n)], list[n - 1]);
}

}  // namespace Randomizers

namespace ArrayUtils {

/// Leaves a list of the right length alone; fills any other anew.
template <class T>
void IfNullCreateNew(std::vector<T>& array, const T& value, int length) {
    if (std::ssize(array) != length) array.assign(length, value);
}

}  // namespace ArrayUtils

namespace DelegateUtils {

template <class Owner, class Method>
bool IsRegistered(const engine::EventBase& source, const Owner* owner, Method handler) {
    return owner && source.IsListening(owner, handler);
}

}  // namespace DelegateUtils
}  // namespace Ruvek
