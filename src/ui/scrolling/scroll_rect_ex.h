#pragma once

#include "engine/ui/controls/scroller.h"

namespace Ruvek {

/// A scroller that can glide to a place by itself, and that leaves drags across its direction to the scrollers around
/// it, so that a swipe over a list still turns the page.
class ScrollRectEx : public engine::Scroller {
public:
    static void Describe(engine::Type<ScrollRectEx>& type);

    /// Glides by the share of the content that lies above `target`. The last rows need some padding below them.
    void ScrollToVertical(engine::AnchoredRect& target);
    /// 1 is the top. Animated or not, it steers for `scrollDuration` of real time, or until the next call.
    void ScrollToVertical(float scrollToNormalized, bool animated);

    /// Calls `action` on each live `Handler` of each ancestor, the nearest first.
    template <class Handler, class Action>
    void DoForParents(Action action) {
        for (auto ancestor = GetNode().Parent(); ancestor; ancestor = ancestor->Parent()) {
            for (int i = 0; i < ancestor->Components().Count(); ++i) {
                if (auto* handler = engine::AsLiveHandler<Handler>(ancestor->Components()[i])) action(*handler);
            }
        }
    }

    void OnDragArmed(const engine::Pointer& pointer) override;
    void OnBeginDrag(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnEndDrag(const engine::Pointer& pointer) override;

    float scrollDuration = 0.25f;

private:
    using DragNotice = void (engine::DragHandler::*)(const engine::Pointer&);

    void HandOn(DragNotice notice, const engine::Pointer& pointer);
    engine::Routine Glide(float verticalAutoScrollStart, float verticalAutoScrollEnd);

    engine::RoutineHandle verticalCoroutine;
    bool routeToParent = false;
};

}  // namespace Ruvek
