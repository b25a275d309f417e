/*
 * Throws a ridden platform and a ridden cloud about at three frame rates and checks after each
 * frame that the hero keeps its seat. Every round loads its own ride and hero and destroys both at
 * the end, so that the next one starts with an empty place.
 */
#include "hero/rvk_character_controller.h"
#include "platforms/core_platform.h"
#include "platforms/handling_test.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using DraggedRideTest = HandlingTest;

TEST_F(DraggedRideTest, TheDogKeepsItsPlaceHoweverItsRideIsFlungAbout) {
    for (const char* ride : {"{from: platforms/drag_in_area}", "{from: platforms/cloud}"}) {
        // With physics steps of 0.02 seconds, a frame holds one or two steps at 30 a second and
        // often none at 144.
        for (const float frame : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
            SCOPED_TRACE(fmt::format("{} at {:.0f} frames a second", ride, 1 / frame));
            const auto root = Load(ride);
            const auto platform = root->FindBelow<CorePlatform>();
            const auto hero = Load("{from: hero/body, position: [0.2, 0.2]}")->Get<RVKCharacterController>();
            RunSeconds(1);
            const Vec2 seat = hero->position() - platform->position();

            Press({0, 0});
            for (const Vec2& finger : {Vec2(0, 2), Vec2(0, -2), Vec2(-3, 2), Vec2(3, -2), Vec2(-3, -2), Vec2(3, 0)}) {
                Move(finger);
                for (float seconds = 0; seconds < 0.7f; seconds += frame) {
                    RunFrames(1, frame);
                    ASSERT_THAT(hero->position() - platform->position(), IsWithin(0.06f, seat)) << finger.x;
                }
            }
            // The last finger is on the right; a ride that never moved would pass the checks above
            // but fail here.
            EXPECT_GT(platform->position().x, 0);
            Release({3, 0});
            engine::DestroyNow(root);
            engine::DestroyNow(hero->GetNode());
        }
    }
}

}  // namespace
}  // namespace Ruvek
