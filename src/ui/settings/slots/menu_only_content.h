#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Switches on one of two inactive nodes, by whether a level is loaded.
class MenuOnlyContent : public engine::Component {
public:
    static void Describe(engine::Type<MenuOnlyContent>& type);

    void OnWake() override;

    engine::Ref<engine::Node> inMenu;
    engine::Ref<engine::Node> inLevel;
};

}  // namespace Ruvek
