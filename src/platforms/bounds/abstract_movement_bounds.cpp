#include "platforms/bounds/abstract_movement_bounds.h"

#include "engine/content/type.h"

namespace Ruvek {
namespace {

/// Before the things they limit, which ask for their place as they are enabled.
constexpr int kWakeOrder = -200;

}  // namespace

RUVEK_REGISTER(AbstractMovementBounds);

void AbstractMovementBounds::Describe(engine::Type<AbstractMovementBounds>& type) {
    type.Operation("ShowBounds", &AbstractMovementBounds::ShowBounds)
        .Operation("HideBounds", &AbstractMovementBounds::HideBounds)
        .Order(engine::Hook::Wake, kWakeOrder);
}

}  // namespace Ruvek
