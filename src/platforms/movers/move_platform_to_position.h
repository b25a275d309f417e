#pragma once

#include "platforms/movers/straight_move.h"

namespace Ruvek {

class CorePlatform;

/// Drives a platform after its target in the physics step, for as long as it `canMove`.
class MovePlatformToPosition : public engine::Component, public StraightMove {
public:
    static void Describe(engine::Type<MovePlatformToPosition>& type);

    void StartMoving();
    void StopMoving() { moving = canMove = startedMoving = false; }
    void Moving(bool value) { moving = canMove = value; }
    /// The platform is there after the next step. No event is raised.
    void InstantMoveToEnd();

    engine::Ref<CorePlatform> platform;
    bool canMove = true;
    bool moveOnAwake = true;
    /// `InstantMoveToEnd` makes the body on this node static.
    bool setStaticRigidbodyOnInstantEnd = false;
    engine::Event<> onStartMoving;
    /// In every step of the travel.
    engine::Event<> onMoving;

private:
    void OnWake() override;
    void OnEnable() override { startedMoving = false; }
    void OnPhysicsStep() override;

    bool startedMoving = false;
};

}  // namespace Ruvek
