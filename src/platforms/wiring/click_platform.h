#pragma once

#include "engine/ui/events/handlers.h"

namespace Ruvek {

class CorePlatform;

/// Tells the scene that its collider was tapped.
class ClickPlatform : public engine::Component, public engine::PressHandler {
public:
    static void Describe(engine::Type<ClickPlatform>& type);

    void Tap() { onTap(); }
    void OnPointerDown(const engine::Pointer& pointer) override;

    engine::Ref<CorePlatform> platform;
    engine::Event<> onTap;
};

}  // namespace Ruvek
