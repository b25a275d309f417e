/*
 * Couples two rotators by limits: turning one moves the range allowed to the other.
 */
#include "scripting/setpieces/electricity/electric_rotators.h"

#include "engine/content/type.h"
#include "platforms/rotation/rotate_with_finger.h"
#include "platforms/rotation/rotating_object.h"

namespace Ruvek {
namespace {

// Centres the other's range on this angle: a tower at 30 leaves the lock free from -60 to 120.
void KeepNear(float angle, LimitedRotator& other) {
    constexpr float kLeeway = 90;
    other.minAngle = angle - kLeeway;
    other.maxAngle = angle + kLeeway;
}

}  // namespace

RUVEK_REGISTER(ElectricRotators);

void ElectricRotators::Describe(engine::Type<ElectricRotators>& type) {
    type.Field("towerRotator", &ElectricRotators::towerRotator)
        .Field("lockRotator", &ElectricRotators::lockRotator)
        .Field("towerInput", &ElectricRotators::towerInput)
        .Field("lockInput", &ElectricRotators::lockInput)
        .Field("towerSign", &ElectricRotators::towerSign)
        .Field("lockSign", &ElectricRotators::lockSign)
        .Operation("RotateTower", &ElectricRotators::RotateTower)
        .Operation("RotateLock", &ElectricRotators::RotateLock);
}

// Both the rotator and its finger input get the same range, since each keeps limits of its own.
// The tower's own limits are left alone; only RotateLock moves those.
void ElectricRotators::RotateTower(float angle) {
    KeepNear(angle, *lockRotator);
    KeepNear(angle, *lockInput);
    towerSign->SetAngle(angle);
}

void ElectricRotators::RotateLock(float angle) {
    KeepNear(angle, *towerRotator);
    KeepNear(angle, *towerInput);
    lockSign->SetAngle(angle);
}

}  // namespace Ruvek
