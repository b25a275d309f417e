#pragma once

#include "engine/math/rect.h"

namespace engine {

struct Data;
class Reader;

// An axis is an index into a `Vec2`.
inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;

/// A distance inwards from each edge of a rectangle.
struct Insets {
    /// In content: one number, `[horizontal, vertical]` or `[left, bottom, right, top]`.
    void Read(const Data& data, Reader& reader);

    Vec2 Lower() const { return {left, bottom}; }
    Vec2 Upper() const { return {right, top}; }
    /// Left plus right, and bottom plus top.
    Vec2 Total() const { return Lower() + Upper(); }
    Rect Shrink(const Rect& rect) const { return Rect::FromCorners(rect.Min() + Lower(), rect.Max() - Upper()); }

    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How much of the spare room lies to the left of, and above, something aligned this way: 0, a half or 1.
inline Vec2 SpareShareBefore(Alignment alignment) {
    const int cell = static_cast<int>(alignment);
    return Vec2(cell % 3, cell / 3) / 2.f;
}

}  // namespace engine
