#pragma once

#include "platforms/yielding/sprung_platform.h"

namespace Ruvek {

/// Bobs on a water line, wherever that is moved.
class FloatingPlatform : public SprungPlatform {
public:
    static void Describe(engine::Type<FloatingPlatform>& type);

    engine::Ref<engine::Node> waterLevel;

private:
    void OnPhysicsStep() override;
};

}  // namespace Ruvek
