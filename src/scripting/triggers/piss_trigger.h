#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Ruvek {

/// Makes the dog lift its leg.
class PissTrigger : public engine::Component {
public:
    static void Describe(engine::Type<PissTrigger>& type);

    /// Ignores every collider but the hero's.
    void Piss(engine::Ref<engine::Collider> collider);
};

}  // namespace Ruvek
