/*
 * Places a node in its parent's rectangle from anchors, pivot, offset and extra size. The setters
 * go through Change, which takes in a move made directly on the node, applies the edit and calls
 * Settle. Settle writes the node's position and, if the local rectangle changed, settles the
 * children and tells widgets about a new size. What was last written is kept in `placed`, which is
 * how Offset notices that the node was moved from elsewhere.
 */
#include "engine/ui/canvas/anchored_rect.h"

#include "engine/content/type.h"
#include "engine/math/affine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/widget.h"

namespace engine {
namespace {

// The anchors' span within the parent, as fractions.
Rect SpanOf(Anchor anchor) {
    // Written as x, y, width and height with y upwards: the top edge starts at {0, 1}, is as wide
    // as the parent and has no height.
    switch (anchor) {
        case Anchor::TopEdge: return {0, 1, 1, 0};
        case Anchor::Across: return {0, 0.5f, 1, 0};
        case Anchor::BottomEdge: return {0, 0, 1, 0};
        case Anchor::LeftEdge: return {0, 0, 0, 1};
        case Anchor::Upright: return {0.5f, 0, 0, 1};
        case Anchor::RightEdge: return {1, 0, 0, 1};
        case Anchor::Fill: return {0, 0, 1, 1};
        default: break;
    }
    // The remaining anchors are single points and must share their values with Alignment. Its
    // shares count from the top, so y is flipped: {0, 0} becomes {0, 1}, the top left corner.
    const Vec2 fromTopLeft = SpareShareBefore(static_cast<Alignment>(anchor));
    return {fromTopLeft.x, 1 - fromTopLeft.y, 0, 0};
}

template <auto kGet, auto kSet, int kAxis>
void DescribePart(Type<AnchoredRect>& type, std::string_view name) {
    type.Property(
        name, [](AnchoredRect& rect) -> float { return (rect.*kGet)()[kAxis]; },
        [](AnchoredRect& rect, float part) {
            // The whole vector is read first so that the other axis keeps its value.
            Vec2 whole = (rect.*kGet)();
            whole[kAxis] = part;
            (rect.*kSet)(whole);
        });
}

Affine ToWorld(const Node& node) {
    return Affine::Flatten(node.WorldMatrix());
}

}  // namespace

RUVEK_REGISTER(AnchoredRect);

void AnchoredRect::Describe(Type<AnchoredRect>& type) {
    // The two shorthands cannot be read back. They come first, so that in a clone the true values follow them.
    type.Property(
            "anchor", [](AnchoredRect&) { return Anchor::Center; }, &AnchoredRect::SetAnchor)
        .Property(
            "margin", [](AnchoredRect&) { return Insets(); }, &AnchoredRect::SetMargin)
        .Property("anchorMin", &AnchoredRect::AnchorMin, &AnchoredRect::SetAnchorMin)
        .Property("anchorMax", &AnchoredRect::AnchorMax, &AnchoredRect::SetAnchorMax)
        .Property("pivot", &AnchoredRect::Pivot, &AnchoredRect::SetPivot)
        .Property("offset", &AnchoredRect::Offset, &AnchoredRect::SetOffset)
        .Property("size", &AnchoredRect::ExtraSize, &AnchoredRect::SetExtraSize)
        .Order(kEngineOrder);
    DescribePart<&AnchoredRect::Offset, &AnchoredRect::SetOffset, kHorizontal>(type, "x");
    DescribePart<&AnchoredRect::Offset, &AnchoredRect::SetOffset, kVertical>(type, "y");
    DescribePart<&AnchoredRect::ExtraSize, &AnchoredRect::SetExtraSize, kHorizontal>(type, "width");
    DescribePart<&AnchoredRect::ExtraSize, &AnchoredRect::SetExtraSize, kVertical>(type, "height");
}

AnchoredRect& AnchoredRect::Of(Node& node) {
    if (const Ref<AnchoredRect> found = node.Get<AnchoredRect>()) return *found;
    AnchoredRect& added = *node.Add<AnchoredRect>();
    // Fill spans both axes, so this also brings the extra size to zero.
    added.SetAnchor(Anchor::Fill);
    return added;
}

template <class Edit>
void AnchoredRect::Change(Edit edit) {
    // Offset needs `placed` to notice a direct move, so it is read before the reset. After that it
    // returns the plain field, and the edit's value is the one that gets placed.
    offset = Offset();
    placed.reset();
    edit();
    Settle();
}

void AnchoredRect::SetAnchors(Vec2 min, Vec2 max) {
    Change([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

void AnchoredRect::SetAnchor(Anchor anchor) {
    const Rect span = SpanOf(anchor);
    Change([&] {
        anchorMin = span.Min();
        anchorMax = span.Max();
        pivot = span.Center();
        // Clears the extra size on stretched axes and keeps it on the others: for TopEdge the
        // factor is {0, 1}, so {200, 40} becomes {0, 40}.
        extraSize *= 1.f - span.Size();
    });
}

void AnchoredRect::SetPivot(Vec2 fraction) {
    Change([&] { pivot = fraction; });
}

Vec2 AnchoredRect::Offset() const {
    const Vec2 position(GetNode().LocalPosition());
    // While the node stands where it was last put, the stored offset holds. Otherwise it is worked
    // out from the position: with the anchor point at x 80, a node moved to x 110 has offset 30.
    if (!placed || position == placed->position) return offset;
    // Under the same parent the remembered anchor point counts, even if the parent has been
    // resized since. A new parent needs a fresh one.
    return position - (placed->parent == GetNode().Parent() ? placed->anchorPoint : AnchorPoint());
}

void AnchoredRect::SetOffset(Vec2 newOffset) {
    Change([&] { offset = newOffset; });
}

void AnchoredRect::SetExtraSize(Vec2 size) {
    Change([&] { extraSize = size; });
}

void AnchoredRect::SetCornerOffsets(Vec2 lower, Vec2 upper) {
    Change([&] {
        extraSize = upper - lower;
        // The offset leads to the pivot, not to the lower corner. Corners at 10 and -10 give an
        // extra size of -20 and, with the pivot at 0.5, an offset of 0.
        offset = lower + extraSize * pivot;
    });
}

void AnchoredRect::SetMargin(const Insets& margin) {
    Change([&] {
        // The same sum as for corner offsets, with the total margin as negative extra size. A
        // lower margin of 10 out of a total of 40, with the pivot at 0.5, gives 10 - 20 = -10.
        offset = margin.Lower() - margin.Total() * pivot;
        for (const int axis : {kHorizontal, kVertical}) {
            // An axis whose anchors coincide keeps its size and is only shifted.
            if (anchorMin[axis] != anchorMax[axis]) extraSize[axis] = -margin.Total()[axis];
        }
    });
}

void AnchoredRect::SetLength(int axis, float length) {
    // Takes off what the anchors already span: for a length of 150 in a parent of 200 with anchors
    // at 0.25 and 0.75, the extra size is 150 - 100 = 50.
    Change([&] { extraSize[axis] = length - ParentRect().Size()[axis] * (anchorMax - anchorMin)[axis]; });
}

void AnchoredRect::SetSpan(int axis, float inset, float length) {
    Change([&] {
        anchorMin[axis] = anchorMax[axis] = axis == kHorizontal ? 0 : 1;
        extraSize[axis] = length;
        // The inset counts from the left or, downwards, from the top. Vertically, inset 10, length
        // 40 and pivot 0.5 give -10 - 40 + 20 = -30, the middle of a span from 10 to 50 below the
        // edge.
        offset[axis] = (axis == kHorizontal ? inset : -inset - length) + length * pivot[axis];
    });
}

Rect AnchoredRect::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin of local space, so the rectangle reaches to both sides of it.
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect AnchoredRect::WorldRect() const {
    return ToWorld(GetNode()).MapRect(LocalRect());
}

Rect AnchoredRect::RectIn(const Node& space) const {
    return (ToWorld(space).Inverse() * ToWorld(GetNode())).MapRect(LocalRect());
}

Rect AnchoredRect::RectInParent() const {
    // Only a move is applied, so the node's own rotation and scale do not count here.
    return Affine::Moving(AnchorPoint() + Offset()).MapRect(LocalRect());
}

Vec2 AnchoredRect::ScreenToLocal(Vec2 screenPoint, const Ref<Camera>& camera) const {
    if (!camera) return GetNode().PointToLocal(screenPoint);
    // A screen point needs a depth to become a world point; the node's own depth before the camera
    // is used.
    const float distance = camera->WorldToScreen(GetNode().Position()).z;
    return Vec2(GetNode().PointToLocal(camera->ScreenToWorld(Vec3(screenPoint, distance))));
}

bool AnchoredRect::ContainsScreenPoint(Vec2 screenPoint, const Ref<Camera>& camera) const {
    // A node scaled to nothing has no inverse to map the point with, so it contains no point.
    return ToWorld(GetNode()).Determinant() != 0 && LocalRect().Contains(ScreenToLocal(screenPoint, camera));
}

void AnchoredRect::OnWake() {
    // Inside a canvas, a node that only groups others stands for its own parent's rectangle.
    const Ref<Node>& parent = GetNode().Parent();
    if (parent && parent->FindAbove<Canvas>()) Of(*parent);
    Settle();
}

const AnchoredRect* AnchoredRect::Parent() const {
    const Ref<Node>& parent = GetNode().Parent();
    if (!parent) return nullptr;
    // The component is looked up again when the node has changed parents or the remembered one is
    // gone.
    if (!knownParent || parent != &knownParent->GetNode()) knownParent = parent->Get<AnchoredRect>();
    return knownParent.Get();
}

Rect AnchoredRect::ParentRect() const {
    const AnchoredRect* parent = Parent();
    return parent ? parent->LocalRect() : Rect();
}

Vec2 AnchoredRect::AnchorPoint() const {
    // The pivot picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4 of the
    // parent's rectangle.
    return ParentRect().PointAt(anchorMin + (anchorMax - anchorMin) * pivot);
}

void AnchoredRect::Settle() {
    // Until the component has woken, setters only store their values; OnWake places the node.
    if (!HasWoken()) return;
    PlaceNode();
    const Rect rect = LocalRect();
    const std::optional<Rect> before = std::exchange(settled, rect);
    // A mere move leaves the local rectangle as it was. The walk stops here then, since the
    // children's positions are relative to this node.
    if (before == rect) return;

    const List<Ref<Node>>& children = GetNode().Children();
    for (int i = 0; i < children.Count(); ++i) {
        if (const Ref<AnchoredRect> child = children[i]->Get<AnchoredRect>()) child->Settle();
    }
    // A new pivot shifts the rectangle without resizing it, so widgets hear nothing. Nor do they
    // on the first settling, when there is no earlier size.
    if (before && before->Size() != rect.Size()) ForEachWidget(GetNode(), [](Widget& widget) { widget.OnResized(); });
}

void AnchoredRect::PlaceNode() {
    offset = Offset();
    placed.reset();
    // Without a parent rectangle the node keeps its position, and `placed` stays empty.
    if (!Parent()) return;
    const Vec2 anchorPoint = AnchorPoint();
    // Recorded before the node is moved, so that Offset does not take this very move for one from
    // elsewhere.
    placed = {GetNode().Parent(), anchorPoint, anchorPoint + offset};
    if (Vec2(GetNode().LocalPosition()) != placed->position) GetNode().SetLocalPosition(placed->position);
}

}  // namespace engine
