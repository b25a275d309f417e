#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/ui/canvas/anchored_rect.h"

namespace engine {

class CanvasPainter;

/// The room that something asks of a layout, along one axis.
struct SizeWish {
    float least = 0;
    float preferred = 0;
    /// Its share of the room that is left once everything has its preferred size.
    float stretch = 0;
};

/// A component of the interface: it has a rectangle, and its canvas asks it to take part in layout, picking and
/// painting. All three are done anew in every frame, so a changed field needs no telling.
class Widget : public Component {
public:
    static void Describe(Type<Widget>& type);

    AnchoredRect& Area() const;

    /// The rectangle got another size.
    virtual void OnResized() {}

    /// Nothing for a widget that does not care. Widths are final by the time heights are asked for.
    virtual std::optional<SizeWish> Measure(int /*axis*/) { return std::nullopt; }
    /// Sizes and places what it is in charge of: parents before children, all widths before all heights.
    virtual void Arrange(int /*axis*/) {}

    /// Whether a pointer inside the rectangle stops here. `camera` is empty on an overlay canvas.
    virtual bool CatchesPointer(Vec2 /*screenPoint*/, const Ref<Camera>& /*camera*/) { return false; }

    // These are not called when the game does not draw, so they change nothing that play depends on.

    /// Multiplies the colours of this node and everything inside it.
    virtual Color Tint() { return kWhite; }
    virtual void Paint(CanvasPainter& /*painter*/) {}
    /// After the node's children.
    virtual void PaintOver(CanvasPainter& /*painter*/) {}

private:
    mutable Ref<AnchoredRect> knownArea;
};

/// Visits a node's live widgets; one that throws is logged and does not stop the rest.
void ForEachWidget(const Node& node, FunctionRef<void(Widget&)> visit);

/// The node's first `T`, if that is live.
template <class T>
Ref<T> GetLive(const Node& node) {
    const Ref<T> found = node.Get<T>();
    return found && found->IsLive() ? found : Ref<T>();
}

}  // namespace engine
