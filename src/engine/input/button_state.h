#pragma once

namespace engine {

/// A button as one frame sees it. A tap shorter than a frame is both `pressed` and `released`, and not `held`.
struct ButtonState {
    void BeginFrame() { pressed = released = false; }

    void Set(bool down) {
        pressed |= down && !held;
        released |= !down && held;
        held = down;
    }

    bool held = false;
    bool pressed = false;
    bool released = false;
};

}  // namespace engine
