#pragma once

#include "engine/scene/component.h"
#include "hero/death/death_type.h"

namespace engine {
class Collider;
}

namespace Ruvek {

class RVKCharacterController;

/// Everything that kills the hero goes through one of these. A kill is counted, the dog's death plays, and then it
/// wakes at its checkpoint or, in a challenge, the death screen comes up. A hero that is dying or spawning is left
/// alone.
class KillCharacter : public engine::Component {
public:
    static void Describe(engine::Type<KillCharacter>& type);

    /// Kills the hero that the collider belongs to, if any.
    virtual void Kill(engine::Ref<engine::Collider> collider);
    void Kill(RVKCharacterController& hero) { Respawn(hero); }
    void Respawn(RVKCharacterController& hero);
    /// Counts one death, and reports the achievement that the count has earned.
    static void KillStats();
    /// The end of a death: puts the hero at its checkpoint, and gives it control once the iris has opened.
    static void ReturnToCheckpoint(const engine::Ref<RVKCharacterController>& hero);

    DEATH_TYPE type = DEATH_TYPE::DEFAULT;
};

}  // namespace Ruvek
