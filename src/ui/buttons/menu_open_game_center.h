#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Lets a button open the platform's own view of the achievements.
class MenuOpenGameCenter : public engine::Component {
public:
    static void Describe(engine::Type<MenuOpenGameCenter>& type);

    void OpenGameCenter();
};

}  // namespace Ruvek
