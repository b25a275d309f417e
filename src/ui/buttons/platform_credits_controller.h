#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Leaves only this edition's parts of the credits switched on.
class PlatformCreditsController : public engine::Component {
public:
    static void Describe(engine::Type<PlatformCreditsController>& type);

    void OnWake() override;

    engine::List<engine::Ref<engine::Node>> m_AllItems;
    engine::List<engine::Ref<engine::Node>> m_NintendoSwitch;
    engine::List<engine::Ref<engine::Node>> m_Default;
};

}  // namespace Ruvek
