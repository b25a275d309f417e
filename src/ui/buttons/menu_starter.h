#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Marks where the menus begin, and does nothing.
class MenuStarter : public engine::Component {
public:
    static void Describe(engine::Type<MenuStarter>&) {}
};

}  // namespace Ruvek
