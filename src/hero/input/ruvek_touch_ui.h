#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class RVKCharacterController;
class RVKInput;
class RVKInputButton;
class RVKTouchInput;

/// The game screen's three touch buttons. It lends them to whichever touch source the hero has.
class RuvekTouchUI : public engine::Component {
public:
    static void Describe(engine::Type<RuvekTouchUI>& type);

    /// Hands the buttons to the hero's touch source, if there is one by now.
    void UpdateInput();
    /// Shows the buttons where there is a screen to touch, and lets them work as far as tutorials and pads allow.
    void UpdateControlls();

    engine::Ref<RVKInputButton> moveLeftButton;
    engine::Ref<RVKInputButton> moveRightButton;
    engine::Ref<RVKInputButton> jumpButton;

private:
    void OnWake() override;
    void OnEnable() override { UpdateControlls(); }
    void OnFrame() override { UpdateControlls(); }

    void OnInputEnabled(const engine::Ref<RVKCharacterController>& hero, const engine::Ref<RVKInput>& source);
    void OnInputDisabled(const engine::Ref<RVKCharacterController>& hero, const engine::Ref<RVKInput>& source);
    void HandButtonsTo(RVKTouchInput& touch) const;
};

}  // namespace Ruvek
