/*
 * Completes conditions around a timed flight: the flying condition holds during the flight and is
 * taken back at its end, unless the perch condition has been completed by then.
 */
#include "scripting/setpieces/electricity/electric_bird.h"

#include "engine/content/type.h"
#include "scripting/conditions/condition.h"

namespace Ruvek {

RUVEK_REGISTER(ElectricBird);

void ElectricBird::Describe(engine::Type<ElectricBird>& type) {
    type.Field("perchCondition", &ElectricBird::perchCondition)
        .Field("birdCondition", &ElectricBird::birdCondition)
        .Field("flyingCondition", &ElectricBird::flyingCondition)
        .Field("flightDuration", &ElectricBird::flightDuration)
        .Field("onActivateFlying", &ElectricBird::onActivateFlying)
        .Field("onDeactivateFlying", &ElectricBird::onDeactivateFlying)
        .Field("activatedFlying", &ElectricBird::activatedFlying)
        .Operation("ActivateFlying", &ElectricBird::ActivateFlying)
        .Operation("DeactivateFlying", &ElectricBird::DeactivateFlying);
}

void ElectricBird::ActivateFlying() {
    if (std::exchange(activatedFlying, true)) return;
    // A landing called early leaves its timer pending, which would otherwise cut this new flight
    // short.
    CancelScheduled("DeactivateFlying");
    flyingCondition->Complete();
    onActivateFlying();
    Schedule("DeactivateFlying", flightDuration);
    // With the perch ready the bird condition completes at takeoff; if the perch is completed
    // during the flight, DeactivateFlying does it on landing.
    if (perchCondition->completed) birdCondition->Complete();
}

void ElectricBird::DeactivateFlying() {
    activatedFlying = false;
    if (!perchCondition->completed) {
        flyingCondition->Uncomplete();
        onDeactivateFlying();
    } else if (!birdCondition->completed) {
        birdCondition->Complete();
    }
}

}  // namespace Ruvek
