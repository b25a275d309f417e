#pragma once

#include "engine/input/virtual_devices.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "support/tally.h"

/// The shipped camera looking at the origin, and fingers that are placed by world points. Each touch runs a frame.
class HandlingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Load("[{from: camera/rig}, {name: Events, components: {EventRouter: {}}}]");
        RunSeconds(0.5f);
    }

    /// A binding for YAML that notes `word` in the `Tally`.
    static std::string Note(std::string_view word) { return fmt::format("{{call: Tally.Note, with: {}}}", word); }

    static engine::Vec2 OnScreen(engine::Vec2 point) {
        return engine::Vec2(engine::Camera::Main()->WorldToScreen(engine::ToVec3(point)));
    }

    void Press(engine::Vec2 point, int finger = 0) { Touch(engine::VirtualTouchScreen::Press, point, finger); }
    void Move(engine::Vec2 point, int finger = 0) { Touch(engine::VirtualTouchScreen::Move, point, finger); }
    void Release(engine::Vec2 point, int finger = 0) { Touch(engine::VirtualTouchScreen::Release, point, finger); }

    void Tap(engine::Vec2 point) {
        Press(point);
        Release(point);
    }
    /// Leaves the finger down.
    void Drag(engine::Vec2 from, engine::Vec2 to, float holdSeconds = 1) {
        Press(from);
        Move(to);
        RunSeconds(holdSeconds);
    }

private:
    void Touch(void (*change)(engine::Vec2, int), engine::Vec2 point, int finger) {
        change(OnScreen(point), finger);
        RunFrames();
    }
};
