#pragma once

#include "engine/base/ref.h"
#include "engine/base/static.h"
#include "engine/math/vector.h"
#include "engine/scene/layers.h"

namespace engine {
class Texture;
}

namespace Ruvek {

/// The virtual cursor that a pad or a television remote moves in place of a finger.
class PlayerCursor {
public:
    static constexpr float kRestingSize = 0.05f;

    /// Loads the pictures that are not loaded yet.
    static void LoadPointer();
    static void DestroyPointer();
    /// From `OnGui`.
    static void Render();

    /// Moves `alpha` one frame on its way: quickly in, slowly out.
    static void Fade(bool shown);
    /// Lets the cursor press and drag things in the next frame, if it is shown.
    static void ActAsPointer();

    /// The layer of the colliders that are there to be touched.
    static engine::LayerMask TouchLayer();
    static engine::Vec2 ClampToScreen(engine::Vec2 point);

    // The system's own mouse cursor is left as it is.
    static constexpr bool kShowsHardwareCursor = false;
    static void ShowHWNormal() {}
    static void ShowHWHover() {}
    static void ShowHWClick() {}
    static void LoadCursor() {}
    static void DestroyCursor() {}

    inline static engine::Static<bool> active;
    inline static engine::Static<bool> cursorDown;
    /// It points at nothing that can be touched.
    inline static engine::Static<bool> dotted;
    /// The centre, in screen pixels.
    inline static engine::Static<engine::Vec2> position;
    /// As a share of the screen's height.
    inline static engine::Static<float> size{kRestingSize};
    inline static engine::Static<float> alpha;

    inline static engine::Static<engine::Ref<engine::Texture>> pointerNormal;
    inline static engine::Static<engine::Ref<engine::Texture>> pointerDotted;
    inline static engine::Static<engine::Ref<engine::Texture>> pointerClick;
};

}  // namespace Ruvek
