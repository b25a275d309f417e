#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class RuvekAnimationControllerLegacy;
class RVKCharacterController;

/// Picks a clip-animated dog's activity from how the hero moves.
class RuvekLegacy : public engine::Component {
public:
    static void Describe(engine::Type<RuvekLegacy>& type);

    void OnFrame() override;

    engine::Ref<RVKCharacterController> characterController;
    engine::Ref<RuvekAnimationControllerLegacy> animationController;
};

}  // namespace Ruvek
