#pragma once

#include "engine/ui/canvas/widget.h"

namespace engine {

/// Shows its node and everything inside it only within a rectangle, and lets pointers reach them only there.
/// With `fade` it is a soft mask.
class ClipMask final : public Widget {
public:
    static void Describe(Type<ClipMask>& type);

    AnchoredRect& Window() const { return window ? *window : Area(); }

    /// The node's own rectangle when empty.
    Ref<AnchoredRect> window;
    /// How far inside each edge things begin to fade out.
    Insets fade;
};

/// Shows the node's children only where the node's own visual is opaque.
class ShapeMask final : public Widget {
public:
    static void Describe(Type<ShapeMask>& type);

    bool showsShape = true;
};

}  // namespace engine
