#pragma once

#include "engine/scene/component.h"

namespace engine {
class Pager;
class PushButton;
}  // namespace engine

namespace Ruvek {

/// Makes a button turn a pager to its next page, and takes the button out of use on the last.
class ButtonNext : public engine::Component {
public:
    static void Describe(engine::Type<ButtonNext>& type);

    virtual void onClick();
    void refreshVisibility(bool usable);

    void OnWake() override;
    void OnFrame() override;

    engine::Ref<engine::Pager> scroller;
    engine::Ref<engine::PushButton> button;
};

/// The same for the page before.
class ButtonPrev : public ButtonNext {
public:
    static void Describe(engine::Type<ButtonPrev>& type);

    void onClick() override;
    void OnFrame() override;
};

}  // namespace Ruvek
