#pragma once

#include "scripting/triggers/collision_trigger.h"

namespace Ruvek {

/// A current: it carries the platforms inside it along.
class CollisionTriggerMovePlatform : public CollisionTrigger {
public:
    static void Describe(engine::Type<CollisionTriggerMovePlatform>& type);

    /// In units a second.
    engine::Vec2 movement;

private:
    void OnPhysicsStep() override;
};

}  // namespace Ruvek
