#pragma once

#include "engine/ui/events/handlers.h"

namespace engine {
class SoundClip;
}  // namespace engine

namespace Ruvek {

/// Makes the button on its node swell under the mouse, give way to a press, and sound its `MenuPlaySound`.
class ButtonFeel : public engine::Component,
                   public engine::PressHandler,
                   public engine::HoverHandler,
                   public engine::SelectionHandler {
public:
    static void Describe(engine::Type<ButtonFeel>& type);

    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;

    void OnPointerDown(const engine::Pointer& pointer) override { pressed = pointer.IsPrimary(); }
    void OnPointerUp(const engine::Pointer& /*pointer*/) override { pressed = false; }
    void OnPointerEnter(const engine::Pointer& /*pointer*/) override { hovered = true; }
    void OnPointerExit(const engine::Pointer& /*pointer*/) override { hovered = false; }
    void OnNavigate(engine::Heading heading) override;
    void OnSubmit() override;

    /// What is scaled. It is a child, so that the button's own rectangle holds still under the pointer.
    engine::Ref<engine::Node> body;
    /// For when the keys take the focus elsewhere.
    engine::Ref<engine::SoundClip> moveSound;

private:
    float WantedScale() const;

    bool pressed = false;
    bool hovered = false;
};

}  // namespace Ruvek
