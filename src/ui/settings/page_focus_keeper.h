#pragma once

#include "engine/scene/component.h"

namespace engine {
class Focusable;
class Pager;
}  // namespace engine

namespace Ruvek {

class ScrollSelector;

/// Keeps the focus from staying behind on a page that was swiped away.
class PageFocusKeeper : public engine::Component {
public:
    static void Describe(engine::Type<PageFocusKeeper>& type);

    void OnWake() override;

    engine::Ref<engine::Pager> pager;
    engine::Ref<ScrollSelector> tabs;
    /// It leads to the current page's tab, since reaching any other would turn the page.
    engine::Ref<engine::Focusable> backButton;

private:
    void FollowPage();
};

}  // namespace Ruvek
