#pragma once

#include "platforms/yielding/sink_rule.h"
#include "platforms/yielding/sprung_platform.h"
#include "platforms/yielding/tilt_rule.h"

namespace Ruvek {

/// A raft that floats, tips and goes under, each of which can be switched off. It sinks by lowering `waterLevel`.
class WaterPlatform : public SprungPlatform, public TiltRule, public SinkRule {
public:
    static void Describe(engine::Type<WaterPlatform>& type);

    WaterPlatform();

    bool floatingPlatform = true;
    bool tiltPlatform = true;
    bool decreasingPlatform = true;
    engine::Ref<engine::Node> waterLevel;

private:
    void OnWake() override;
    void OnPhysicsStep() override;
};

}  // namespace Ruvek
