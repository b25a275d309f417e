#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class ToggleButton;
}  // namespace engine

namespace Ruvek {

/// The switch of a service that records play. This edition has no such service, so it does nothing.
class ToggleSwitchEveryPlay : public engine::Component {
public:
    static void Describe(engine::Type<ToggleSwitchEveryPlay>& type);

    void OnToggleValueChanged(bool /*on*/) {}
    void ToggleEnabled(bool /*on*/) {}

    engine::Ref<engine::ToggleButton> toggle;
    engine::Ref<engine::Animator> animator;
};

}  // namespace Ruvek
