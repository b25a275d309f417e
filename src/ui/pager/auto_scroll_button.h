#pragma once

#include "engine/ui/controls/push_button.h"

namespace engine {
class Pager;
}

namespace Ruvek {

/// A button on a page of a pager. Moving the focus from one of these to another brings that one into view.
class AutoScrollButton : public engine::PushButton {
public:
    static void Describe(engine::Type<AutoScrollButton>& type);

    void setScroller(const engine::Ref<engine::Pager>& pager) { m_Scroller = pager; }
    /// Does nothing without a pager.
    void scroll();

    void OnNavigate(engine::Heading heading) override;

private:
    engine::Ref<engine::Pager> m_Scroller;
};

}  // namespace Ruvek
