#pragma once

#include "hero/death/kill_character.h"

namespace Ruvek {

/// An obstacle for the glider alone. The hit that breaks the glider kills the hero on it.
class HitSlowerFallPlatform : public KillCharacter {
public:
    static void Describe(engine::Type<HitSlowerFallPlatform>& type);

    void Kill(engine::Ref<engine::Collider> collider) override;
};

}  // namespace Ruvek
