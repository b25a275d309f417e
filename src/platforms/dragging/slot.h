#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// A place that holds one `Piece`.
template <class Piece>
class Slot : public engine::Component {
public:
    /// Also when it is filled already.
    void Drop(const engine::Ref<Piece>& droppable) {
        filledDroppable = droppable;
        onFilled();
    }
    void Take() {
        if (std::exchange(filledDroppable, nullptr)) onUnFilled();
    }

    float DistanceTo(engine::Vec2 point) const { return engine::Distance(GetNode().Position2D(), point); }
    bool Catches(engine::Vec2 point, float tolerance) const {
        return !filledDroppable && DistanceTo(point) < tolerance;
    }
    /// Brings a node here at the given depth: over some seconds, or with 0 at once.
    void Draw(engine::Node& node, float depth, float seconds) const {
        const engine::Vec3 place(GetNode().Position2D(), depth);
        seconds > 0 ? engine::Tween::MoveTo(node, place, seconds) : node.SetPosition(place);
    }

    engine::Ref<Piece> filledDroppable;
    engine::Event<> onFilled;
    engine::Event<> onUnFilled;

protected:
    template <class T>
    static void DescribeSlot(engine::Type<T>& type) {
        type.Field("filledDroppable", &Slot::filledDroppable)
            .Field("onFilled", &Slot::onFilled)
            .Field("onUnFilled", &Slot::onUnFilled)
            .Operation("Drop", &Slot::Drop)
            .Operation("Take", &Slot::Take);
    }
};

/// The first of the slots that is empty and nearer to the point than `tolerance`, if any.
template <class T>
engine::Ref<T> FindFreeSlot(const engine::List<engine::Ref<T>>& slots, engine::Vec2 point, float tolerance) {
    for (const engine::Ref<T>& slot : slots) {
        if (slot && slot->Catches(point, tolerance)) return slot;
    }
    return {};
}

}  // namespace Ruvek
