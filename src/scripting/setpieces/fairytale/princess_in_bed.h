#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Ruvek {

/// Shows a puzzle's progress, in fifths, on the princess's animator.
class PrincessInBed : public engine::Component {
public:
    static void Describe(engine::Type<PrincessInBed>& type);

    /// 0.2 sets "step1", and so on to "step5". Earlier steps stay set.
    void Progress(float progress);
    void Reset();

    engine::Ref<engine::Animator> princess;
};

}  // namespace Ruvek
