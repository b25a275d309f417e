#pragma once

#include "engine/ui/events/handlers.h"

namespace Ruvek {

class CorePlatform;

/// Takes a platform's collider away after a number of taps, and then disables itself.
class DestructiblePlatform : public engine::Component, public engine::PressHandler {
public:
    static void Describe(engine::Type<DestructiblePlatform>& type);

    void Tap();
    void OnPointerDown(const engine::Pointer& pointer) override;

    engine::Ref<CorePlatform> platform;
    int taps = 0;
    int requiredTaps = 3;
    engine::Event<> onComplete;
    /// With the count so far.
    engine::Event<int> onTap;
};

}  // namespace Ruvek
