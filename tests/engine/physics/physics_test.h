/*
 * Writes the physics settings right after the engine is set up, before a derived test loads its
 * nodes, and reaches components by node name.
 */
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "support/near.h"

/// A world with round numbers, in which each frame is one physics step.
class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteFile("physics.yaml", "{gravity: [0, -10], meets: {Overlay: {except: [Capture]}}}");
    }

    void Steps(int count = 1) { RunFrames(count, engine::Clock::kPhysicsStep); }
    // The named node must have the component, because a reference cannot stand for none.
    static engine::Body& BodyOf(std::string_view name) { return *On<engine::Body>(name); }
    static engine::Collider& ColliderOf(std::string_view name) { return *On<engine::Collider>(name); }
};
