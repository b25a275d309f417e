#pragma once

#include "engine/ui/canvas/widget.h"
#include "engine/ui/events/handlers.h"

namespace engine {

class Focusable;

/// Where the selection goes from a control.
struct NavigationLinks {
    enum class Mode {
        Automatic,  ///< By the link, and where there is none to the nearest control that way on the same canvas.
        Explicit,   ///< Only by the links.
        None,       ///< Nowhere; nor does a pointer or an automatic search select this control.
    };

    static void Describe(Type<NavigationLinks>& type);

    const Ref<Focusable>& Toward(Heading heading) const;

    Mode mode = Mode::Automatic;
    Ref<Focusable> up;
    Ref<Focusable> down;
    Ref<Focusable> left;
    Ref<Focusable> right;
};

/// A control: it can be selected and pressed, anywhere in its rectangle. It tints its node by its state, and wears a
/// ring while it is selected and the player steers by keys, pad or remote.
class Focusable : public Widget, public PressHandler, public HoverHandler, public SelectionHandler {
public:
    static void Describe(Type<Focusable>& type);

    /// Makes this the event router's selection; without a router it does nothing.
    void Select();
    bool IsSelected() const;
    /// Live, interactable, not hidden with its canvas and not in a group that is out of use.
    bool IsUsable() const;
    /// Where a move would lead; it may be empty.
    Ref<Focusable> Neighbour(Heading heading) const;

    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerEnter(const Pointer& /*pointer*/) override { pointerOver = true; }
    void OnPointerExit(const Pointer& /*pointer*/) override { pointerOver = false; }
    void OnSelect() override { onSelect(); }
    void OnDeselect() override { onDeselect(); }
    void OnNavigate(Heading heading) override;
    void OnSubmit() override;

    bool CatchesPointer(Vec2 /*screenPoint*/, const Ref<Camera>& /*camera*/) override { return true; }
    Color Tint() override;
    void PaintOver(CanvasPainter& painter) override;

    bool interactable = true;
    NavigationLinks navigation;
    Event<> onSelect;
    Event<> onDeselect;

    Color hoverTint{0.94f, 0.94f, 0.94f, 1};
    Color pressTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{1, 1, 1, 0.4f};

    Color ringColor{1, 0.62f, 0.2f, 1};
    /// 0 for no ring.
    float ringWidth = 5;
    /// Between the rectangle and the ring; negative puts the ring inside.
    float ringGap = 3;
    /// Without one it follows the node's `Panel`, or else is round for a square and gently rounded for the rest.
    std::optional<float> ringRadius;

protected:
    /// Whether a press of this pointer works the control.
    bool Answers(const Pointer& pointer) const { return pointer.IsPrimary() && IsUsable(); }
    /// The player steers by keys, pad or remote, so the selection should show.
    static void ShowFocus();

private:
    Ref<Focusable> FindNearest(Heading heading) const;
    Color StateTint() const;
    float RingRadius() const;

    bool pointerOver = false;
    bool pointerDown = false;
    float submitShownUntil = 0;
    std::optional<Color> shownTint;
};

}  // namespace engine
