#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class Condition;

/// A bird that flies off for a while, and stays away once it has somewhere to perch.
class ElectricBird : public engine::Component {
public:
    static void Describe(engine::Type<ElectricBird>& type);

    /// Does nothing during a flight.
    void ActivateFlying();
    void DeactivateFlying();

    engine::Ref<Condition> perchCondition;
    engine::Ref<Condition> birdCondition;
    engine::Ref<Condition> flyingCondition;
    float flightDuration = 2;
    engine::Event<> onActivateFlying;
    engine::Event<> onDeactivateFlying;
    bool activatedFlying = false;
};

}  // namespace Ruvek
