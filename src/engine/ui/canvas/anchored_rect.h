#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/canvas/insets.h"

namespace engine {

class Camera;

/// The common ways to set the anchors and the pivot at once: at a point, along a whole edge or middle, or all over.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    Across,
    BottomEdge,
    LeftEdge,
    Upright,
    RightEdge,
    Fill
};

/// A node's rectangle in the interface, tied to two anchor points in its parent's. It keeps the node at its pivot;
/// moving the node by other means changes the offset instead. Under a parent without a rectangle the node stays put.
class AnchoredRect final : public Component {
public:
    static void Describe(Type<AnchoredRect>& type);

    /// The node's rectangle. A node that has none gets one that fills its parent.
    static AnchoredRect& Of(Node& node);

    /// Fractions of the parent's rectangle, from its lower left corner.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vec2 fraction) { SetAnchors(fraction, anchorMax); }
    void SetAnchorMax(Vec2 fraction) { SetAnchors(anchorMin, fraction); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Anchor anchor);

    /// Where the node lies in the rectangle, as a fraction of it.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction);

    /// The anchored position: from the same fraction of the anchors' span to the pivot.
    Vec2 Offset() const;
    void SetOffset(Vec2 newOffset);

    /// The size beyond the anchors' span, and so the whole size where the anchors coincide.
    Vec2 ExtraSize() const { return extraSize; }
    void SetExtraSize(Vec2 size);

    /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
    /// Setting one corner leaves the other where it is.
    Vec2 LowerOffset() const { return Offset() - extraSize * pivot; }
    Vec2 UpperOffset() const { return LowerOffset() + extraSize; }
    void SetUpperOffset(Vec2 corner) { SetCornerOffsets(LowerOffset(), corner); }
    void SetCornerOffsets(Vec2 lower, Vec2 upper);
    /// Keeps this far from the anchors. Only an axis whose anchors are apart changes its size.
    void SetMargin(const Insets& margin);

    Vec2 Size() const { return ParentRect().Size() * (anchorMax - anchorMin) + extraSize; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Sets the whole length along an axis, whatever the anchors.
    void SetLength(int axis, float length);
    /// Ties the rectangle to its parent's left or top edge, `inset` away from it.
    void SetSpan(int axis, float inset, float length);

    /// In the node's own space.
    Rect LocalRect() const;
    /// The upright rectangle around it in the world, which on an overlay canvas is the screen.
    Rect WorldRect() const;
    /// The same in another node's space.
    Rect RectIn(const Node& space) const;
    /// In the parent's space, leaving out the node's own scale and rotation.
    Rect RectInParent() const;

    /// `camera` is empty for an overlay canvas.
    Vec2 ScreenToLocal(Vec2 screenPoint, const Ref<Camera>& camera) const;
    bool ContainsScreenPoint(Vec2 screenPoint, const Ref<Camera>& camera) const;

    void OnWake() override;
    void OnEnable() override { Settle(); }
    void OnAncestryChanged() override { Settle(); }

private:
    /// Where the node was last put, to tell when something else has moved it.
    struct Placed {
        Ref<Node> parent;
        Vec2 anchorPoint;
        Vec2 position;
    };

    template <class Edit>
    void Change(Edit edit);
    const AnchoredRect* Parent() const;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    /// Places the node and, if the rectangle changed, tells the widgets and settles the children.
    void Settle();
    void PlaceNode();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 offset;
    Vec2 extraSize{100};

    std::optional<Placed> placed;
    std::optional<Rect> settled;
    mutable Ref<AnchoredRect> knownParent;
};

}  // namespace engine
