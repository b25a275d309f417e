#pragma once

#include "engine/ui/controls/push_button.h"

namespace engine {
class Visual;
}

namespace Ruvek {

/// An on-screen button that knows whether a finger holds it. A thumb can slide from one to the next without lifting.
class RVKInputButton : public engine::PushButton {
public:
    using RVKInputButtonDelegate = engine::Event<const engine::Pointer&>;

    static void Describe(engine::Type<RVKInputButton>& type);

    // These work whether or not the button is interactable.
    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnPointerEnter(const engine::Pointer& pointer) override;
    void OnPointerExit(const engine::Pointer& pointer) override;

    /// The highlight that tutorials fade in.
    engine::Ref<engine::Visual> inverseGraphics;

    bool holdingInput = false;
    RVKInputButtonDelegate OnPointerDownHandler;
    RVKInputButtonDelegate OnPointerUpHandler;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    /// The pointers that are pressed on any of these buttons.
    inline static engine::Static<int> holdingInputs;
};

}  // namespace Ruvek
