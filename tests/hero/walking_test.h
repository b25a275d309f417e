#pragma once

#include "engine/physics/body.h"
#include "hero/rvk_character_controller.h"
#include "support/engine_test.h"
#include "support/near.h"

/// The shipped hero, without its looks, steered by commands.
class WalkingTest : public EngineTest {
protected:
    /// How far above the ground the hero may come to rest.
    static constexpr float kHover = 0.051f;

    /// Its top is at y = 0, from x = -50 to `end`.
    void LoadFloor(float end = 50) {
        Load(fmt::format(
            "{{name: Floor, layer: Ground, position: [{}, -1], components: {{RectCollider: {{size: [{}, 2]}}}}}}",
            (end - 50) / 2, end + 50));
    }

    /// Puts the hero into the world and lets it settle.
    void Spawn(engine::Vec2 place = {0, 0.02f}, float settleSeconds = 0.5f) {
        hero = Load(fmt::format("{{from: hero/body, position: [{}, {}]}}", place.x, place.y))
                   ->Get<Ruvek::RVKCharacterController>();
        Hold(0, settleSeconds);
    }

    /// Holds a direction, or none, and returns the greatest height reached.
    float Hold(float direction, float seconds) {
        float highest = hero->position().y;
        for (int i = 0; i < engine::RoundToInt(seconds / frame); ++i) {
            HoldForAFrame(direction);
            highest = std::max(highest, hero->position().y);
        }
        return highest;
    }

    /// Holds a direction until `condition` holds, which must happen soon. Returns the seconds it took.
    float HoldUntil(float direction, engine::FunctionRef<bool()> condition) {
        float seconds = 0;
        for (; !condition() && seconds < 10; seconds += frame) HoldForAFrame(direction);
        EXPECT_TRUE(condition());
        return seconds;
    }

    void HoldForAFrame(float direction) {
        if (direction != 0) hero->MoveHorizontal(direction);
        RunFrames(1, frame);
    }

    engine::Ref<Ruvek::RVKCharacterController> hero;
    float frame = kFrame;
};
