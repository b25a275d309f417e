#pragma once

#include "engine/ui/controls/focusable.h"

namespace Ruvek {

class ScrollRectEx;

/// A tall block, usually text, in a vertical scroller. While it has the focus, up and down scroll through it, and
/// leave it only once that end of it shows.
class AutoScrollContent : public engine::Focusable {
public:
    static void Describe(engine::Type<AutoScrollContent>& type);

    void OnSelect() override;
    void OnDeselect() override;
    void OnNavigate(engine::Heading heading) override;

    engine::Ref<ScrollRectEx> scrollRectParent;
    /// Canvas units for each move.
    float scrollSpeed = 200;

private:
    /// How much of the block lies beyond the scroller's edge that way.
    float HiddenLength(engine::Heading heading) const;
};

}  // namespace Ruvek
