/*
 * Reads insets from content in their one, two and four number forms.
 */
#include "engine/ui/canvas/insets.h"

#include "engine/content/data.h"

namespace engine {

void Insets::Read(const Data& data, Reader&) {
    if (data.IsScalar()) {
        left = bottom = right = top = data.AsFloat();
        return;
    }
    const std::vector<Data>& sides = data.AsList();
    if (sides.size() != 2 && sides.size() != 4) throw ContentError(data, "expected one, two or four numbers");
    // Two numbers wrap around: `[8, 4]` gives left 8, bottom 4, right 8 and top 4.
    const auto side = [&](std::size_t index) { return sides[index % sides.size()].AsFloat(); };
    *this = {side(0), side(1), side(2), side(3)};
}

}  // namespace engine
