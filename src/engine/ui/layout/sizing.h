#pragma once

#include "engine/ui/canvas/widget.h"

namespace engine {

/// Overrules what its node asks of a layout. A negative number leaves that wish as it is.
class SizeHint final : public Widget {
public:
    static void Describe(Type<SizeHint>& type);

    void Amend(std::optional<SizeWish>& wish, int axis) const;

    Vec2 least{-1};
    Vec2 preferred{-1};
    Vec2 stretch{-1};
    /// The parent's layout leaves the node alone.
    bool ignored = false;
};

/// Gives its node the size that the text or layout on it prefers.
class FitContent final : public Widget {
public:
    static void Describe(Type<FitContent>& type);

    bool Fits(int axis) const { return axis == kHorizontal ? width : height; }
    void Arrange(int axis) override;

    bool width = false;
    bool height = false;
};

}  // namespace engine
