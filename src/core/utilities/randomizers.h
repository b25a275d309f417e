#pragma once

#include <utility>

#include "engine/base/list.h"
#include "engine/math/random.h"

namespace Ruvek::Randomizers {

/// Puts a list in random order, drawing on the engine's shared stream.
template <class T>
void Shuffle(engine::List<T>& list) {
    for (int count = list.Count(); count > 1; --count) {
        std::swap(list[engine::Random::Integer(0, count)], list[count - 1]);
    }
}

}  // namespace Ruvek::Randomizers
