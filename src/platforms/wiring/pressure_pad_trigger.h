#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class CorePlatform;
class RVKCharacterController;

/// Tells the scene who steps on a platform and off it.
class PressurePadTrigger : public engine::Component {
public:
    static void Describe(engine::Type<PressurePadTrigger>& type);

    engine::Ref<CorePlatform> platform;
    engine::Event<RVKCharacterController&> onCharacterEnter;
    engine::Event<RVKCharacterController&> onCharacterExit;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ruvek
