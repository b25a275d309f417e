#pragma once

#include "engine/ui/canvas/widget.h"

namespace engine {

/// Fades a node with everything inside it, or takes it all out of use.
class FadeGroup final : public Widget {
public:
    static void Describe(Type<FadeGroup>& type);

    Color Tint() override { return kWhite.WithAlpha(Clamp01(alpha)); }

    float alpha = 1;
    /// Whether the controls inside work.
    bool interactable = true;
    /// When false, pointers reach what lies behind.
    bool blocksPointers = true;
};

}  // namespace engine
