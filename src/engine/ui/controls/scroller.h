#pragma once

#include "engine/ui/canvas/widget.h"
#include "engine/ui/events/handlers.h"

namespace engine {

class ScrollTrack;

/// A scroll view: lets the player drag `content` about inside the rectangle of its parent, with a glide after the
/// drag and a spring at the ends, in real time. A `ClipMask` hides what sticks out.
class Scroller : public Widget, public DragHandler, public WheelHandler {
public:
    static void Describe(Type<Scroller>& type);

    /// From 0 with the content's left or bottom edge in view, to 1 with its right or top edge; it leaves that range
    /// while the content is pulled past an end. Content that fits is at (0, 1).
    Vec2 Position() const;
    /// Goes there at once along one axis, also while disabled.
    virtual void SetPosition(int axis, float position);
    void SetHorizontalPosition(float position) { SetPosition(kHorizontal, position); }
    void SetVerticalPosition(float position) { SetPosition(kVertical, position); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void OnDragArmed(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(const Pointer& pointer) override;
    bool CatchesPointer(Vec2 /*screenPoint*/, const Ref<Camera>& /*camera*/) override { return true; }

    Ref<AnchoredRect> content;
    bool horizontal = false;
    bool vertical = true;
    /// They follow `Position`, so a vertical one runs `BottomToTop`.
    Ref<ScrollTrack> horizontalBar;
    Ref<ScrollTrack> verticalBar;
    /// With the new `Position`, whatever changed it.
    Event<Vec2> onScrolled;
    /// The player let go.
    Event<> onDragEnded;

protected:
    /// The rectangle that the content is seen through, in its own space.
    Rect View() const;
    /// How far the content can move, and how far it has, in canvas units; both need `content`.
    Vec2 Range() const;
    Vec2 Scrolled() const;
    void ScrollTo(Vec2 scrolled);
    /// Tells the bars and the listeners, if the position has changed.
    void Report();
    /// Moves the content while nobody holds it.
    virtual void Coast(float seconds);

    /// Of `Scrolled`, in units a second.
    Vec2 velocity;
    bool IsDragged() const { return drag.has_value(); }

private:
    struct Drag {
        int pointerId = 0;
        Vec2 grabbedAt;
        Vec2 startScrolled;
        Vec2 lastScrolled;
    };

    bool Moves(int axis) const { return axis == kHorizontal ? horizontal : vertical; }
    AnchoredRect& Viewport() const;
    void FollowBar(int axis, float position);

    std::optional<Drag> drag;
    std::optional<Vec2> reported;
    bool settingBars = false;
};

}  // namespace engine
