#pragma once

#include "engine/scene/component.h"

namespace engine {
class Pager;
class PushButton;
}  // namespace engine

namespace Ruvek {

/// Makes the button on its node move a pager by about half a view.
class DrumScrollerControlButton : public engine::Component {
public:
    /// They name the way the content moves: `NEXT` leads to lower pages, `PREV` to higher ones.
    enum class Function { NEXT = 1, PREV = 2 };

    static void Describe(engine::Type<DrumScrollerControlButton>& type);

    void click();

    void OnWake() override;
    void OnFrame() override;

    Function m_Function = Function::NEXT;
    engine::Ref<engine::Pager> m_Scroller;

private:
    engine::Ref<engine::PushButton> m_Button;
};

}  // namespace Ruvek
