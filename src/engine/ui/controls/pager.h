#pragma once

#include "engine/ui/controls/scroller.h"

namespace engine {

/// A horizontal scroller that always comes to rest on a page: one of its content's children, active or not, as near
/// the middle of the view as the ends allow. Indices are clamped to the pages that exist.
class Pager : public Scroller {
public:
    static void Describe(Type<Pager>& type);

    Pager();

    const List<Ref<Node>>& Pages() const { return content->GetNode().Children(); }
    int PageCount() const { return content ? Pages().Count() : 0; }
    /// The page that it rests on or is heading for; during a drag, the nearest.
    int CurrentPage() const;
    int NearestPage() const;

    /// At once, also while disabled.
    void JumpToPage(int index);
    void ScrollToPage(int index);
    /// The index of the page that is, or holds, `node`; -1 if there is none.
    int PageOf(const Node& node) const;
    /// To the page that is, or holds, `node`; nothing if there is none.
    void ScrollToPageOf(const Node& node);
    void ScrollForward() { ScrollToPage(CurrentPage() + 1); }
    void ScrollBack() { ScrollToPage(CurrentPage() - 1); }
    /// By about half a view, and at least one page: towards higher indices, and towards lower ones.
    void StepViewForward() { StepView(1); }
    void StepViewBack() { StepView(-1); }

    void SetPosition(int axis, float position) override;
    void OnEndDrag(const Pointer& pointer) override;
    /// The wheel is left to the lists on the pages.
    void OnWheel(const Pointer& /*pointer*/) override {}

    /// It was sent to a page, by code or by the end of a drag.
    Event<> onScrollTo;

protected:
    void Coast(float seconds) override;

private:
    int ClampPage(int index) const { return Clamp(index, 0, std::max(PageCount() - 1, 0)); }
    /// How far the content has scrolled when it rests on that page.
    float StopOf(int index) const;
    int PageNear(float scrolled) const;
    void StepView(int direction);

    int page = 0;
    bool gliding = false;
};

}  // namespace engine
