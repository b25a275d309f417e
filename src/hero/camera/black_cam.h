#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// The camera that covers the world in black between two levels. Screens draw above it.
class BlackCam : public engine::Component {
public:
    static void Describe(engine::Type<BlackCam>&) {}

    /// Makes it from the resource "blackCam", unless it exists. It lasts across scenes.
    static void Create();
    static engine::Ref<BlackCam> instance();
    static void Destroy();

    /// Neither of these makes it.
    static bool visible();
    static void SetVisible(bool value);
};

}  // namespace Ruvek
