#pragma once

#include "engine/scene/clock.h"
#include "hero/walking_test.h"
#include "platforms/core_platform.h"
#include "support/tally.h"

/// Runs one physics step to a frame.
class SteppingTest : public WalkingTest {
protected:
    SteppingTest() { frame = engine::Clock::kPhysicsStep; }

    void Step(int count = 1) { RunFrames(count, frame); }

    /// A bare one-way platform with these components, beside a spline 10 long to the right and a few markers.
    template <class T>
    engine::Ref<T> LoadDeck(std::string_view components, std::string_view wrap = "Once") {
        const auto node = Load(fmt::format(R"(
- {{from: platforms/deck, components: {{{}}}}}
- {{name: Path, components: {{BezierSpline: {{wrap: {}, points: [[0, 0], [10, 0]]}}}}}}
- {{name: Above, position: [0, 1]}}
- {{name: Below, position: [0, -1]}}
- {{name: Aside, position: [3, 4]}}
- {{name: Line}})",
                                           components, wrap));
        deck = node->Get<Ruvek::CorePlatform>();
        return node->Get<T>();
    }

    engine::Ref<Ruvek::CorePlatform> deck;
};
