#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class RotateWithFinger;
class RotatingObject;

/// A tower and a lock, neither of which can be turned more than a quarter turn away from the other.
class ElectricRotators : public engine::Component {
public:
    static void Describe(engine::Type<ElectricRotators>& type);

    void RotateTower(float angle);
    void RotateLock(float angle);

    engine::Ref<RotatingObject> towerRotator;
    engine::Ref<RotatingObject> lockRotator;
    engine::Ref<RotateWithFinger> towerInput;
    engine::Ref<RotateWithFinger> lockInput;
    engine::Ref<engine::Node> towerSign;
    engine::Ref<engine::Node> lockSign;
};

}  // namespace Ruvek
