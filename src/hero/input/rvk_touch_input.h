#pragma once

#include "hero/input/rvk_input.h"

namespace engine {
class Pointer;
}

namespace Ruvek {

class RVKInputButton;

/// Steers the dog with the on-screen buttons that `RuvekTouchUI` hands it.
class RVKTouchInput : public RVKInput {
public:
    static void Describe(engine::Type<RVKTouchInput>& type);

    void Activate() override;
    void Deactivate() override;

    /// Takes over the jump button's two handlers, or clears them.
    void RegisterDelegates();
    void UnregisterDelegates();

    void OnPointerDownHandler(const engine::Pointer& /*pointer*/) { jump = true; }
    void OnPointerUpHandler(const engine::Pointer& /*pointer*/) { jumpReleased = true; }

    engine::Ref<RVKInputButton> moveLeftButton;
    engine::Ref<RVKInputButton> moveRightButton;
    engine::Ref<RVKInputButton> jumpButton;

private:
    void OnFrame() override;

    // Each waits until the source may drive the hero.
    bool jump = false;
    bool jumpReleased = false;
};

}  // namespace Ruvek
