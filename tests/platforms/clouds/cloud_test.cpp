/*
 * Plays the shipped clouds with simulated fingers, mouse and pad: they are dragged within bounds,
 * merge on contact, split on a double tap, right click or pinch, and carry the hero. LoadClouds()
 * puts them under one Crafting node, and Cloud() and Place() look them up by index in its list. A
 * merge or split replaces clouds, so fetch them again afterwards instead of keeping a reference.
 */
#include "core/save/save_manager.h"
#include "engine/render/mesh_drawer.h"
#include "hero/rvk_character_controller.h"
#include "platforms/clouds/cloud_controller.h"
#include "platforms/clouds/crafting.h"
#include "platforms/clouds/crafting_assets.h"
#include "platforms/handling_test.h"
#include "platforms/one_way_platform.h"
#include "services/achievements/achievement_manager.h"

namespace Ruvek {
namespace {

using engine::Ref;
using engine::Vec2;

class CloudTest : public HandlingTest {
protected:
    /// Shipped clouds at these x, in an area from (-2, -1) to (2, 1). They sit under the finger, as with a mouse.
    void LoadClouds(std::initializer_list<std::pair<const char*, float>> clouds) {
        std::string children;
        for (const auto& [kind, x] : clouds) {
            children += fmt::format(
                "{{from: platforms/{}, position: [{}, 0], components: {{CloudController: {{bounds: ../Area}}}}}},",
                kind, x);
        }
        // The bounds above are written as ../Area, so they resolve only for clouds that are
        // children of this node.
        sky = Load(fmt::format("{{from: platforms/clouds, children: [{}]}}", children))->Get<Crafting>();
        for (int i = 0; i < sky->craftables.Count(); ++i) Cloud(i).currentInputType = RVKInputType::KEYBOARD;
    }

    CloudController& Cloud(int index = 0) const { return *sky->craftables[index].As<CloudController>(); }
    Vec2 Place(int index = 0) const { return Cloud(index).GetNode().Position2D(); }
    static auto IsAbout(Vec2 point) { return IsWithin(0.03f, point); }

    /// The names of all clouds in the scene.
    std::string Names() const {
        std::string names;
        for (const auto& cloud : sky->GetNode().FindAllBelow<CloudController>(engine::Search::All)) {
            names += cloud->Name() + ";";
        }
        // Each name ends in a semicolon, so one string checks the number, the kinds and the order
        // of the clouds.
        return names;
    }

    Ref<Crafting> sky;
};

TEST_F(CloudTest, FollowsTheFingerWithinItsAreaWhichShowsMeanwhile) {
    LoadClouds({{"cloud", 0}});
    Drag({0.2f, 0}, {1.2f, -2}, 1.5f);
    // The cloud was grabbed 0.2 to the right of its middle and keeps that distance: x = 1.2 - 0.2
    // = 1. The finger's y of -2 is cut to the area's edge at -1.
    EXPECT_THAT(Place(), IsAbout({1, -1}));
    EXPECT_TRUE(On<engine::MeshDrawer>("Area")->IsEnabled());

    Cloud().currentInputType = RVKInputType::TOUCH;
    Move({0.2f, 0});
    RunSeconds(1);
    // Under touch the cloud rides 0.5 above the finger, where a hand does not cover it.
    EXPECT_THAT(Place(), IsAbout({0, 0.5f}));
    Release({0.2f, 0});
    RunSeconds(0.6f);
    EXPECT_FALSE(On<engine::MeshDrawer>("Area")->IsEnabled());
}

TEST_F(CloudTest, OneThatWakesAfterTheHeroKnowsWhatThePlayerUses) {
    engine::VirtualPad pad;
    // The pad is in use before the hero loads and the cloud comes last, so the cloud has to learn
    // the input type on waking, not from a later change.
    RunFrames();
    Load("{from: hero/body}");
    EXPECT_EQ(Load("{from: platforms/cloud}")->Get<CloudController>()->currentInputType, RVKInputType::GAME_PAD);
}

TEST_F(CloudTest, WithoutBoundsItStaysInView) {
    LoadClouds({{"cloud", 0}});
    Cloud().changeBounds({});
    Drag({0, 0}, {0, 2.75f}, 2);
    // The finger is at 2.75, but the cloud stops at 2.8 * 0.9 = 2.52.
    EXPECT_THAT(Place(), IsAbout({0, 2.8f * 0.9f}));
}

TEST_F(CloudTest, LetGoOnItsWayItDoesNotSetOffAgainAtTheNextPress) {
    LoadClouds({{"cloud", -2}});
    Drag({-2, 0}, {2, 0}, 0.1f);
    // Let go after 0.1 seconds, the cloud is still far from x = 2. If that goal outlived the
    // release, the next press would send the cloud towards it.
    Release({2, 0});
    RunSeconds(0.5f);
    const Vec2 rest = Place();
    Press(rest);
    for (int frame = 0; frame < 5; ++frame, RunFrames()) EXPECT_THAT(Place(), IsNear(rest));
}

TEST_F(CloudTest, CloudsThatTouchMergeAndHandDownTheirBoundsAndInput) {
    LoadClouds({{"cloud", -2}, {"cloud_medium", 1}});
    Drag({-2, 0}, {0.2f, 0});
    EXPECT_EQ(Names(), "Large cloud;");
    // The new cloud appears midway between the two: (0.2 + 1) / 2 = 0.6.
    EXPECT_THAT(Place(), IsWithin(0.05f, Vec2(0.6f, 0)));
    // LoadClouds() set the bounds and the input type on the parts only, so the merged cloud must
    // have taken both from them.
    EXPECT_TRUE(Cloud().bounds);
    EXPECT_EQ(Cloud().currentInputType, RVKInputType::KEYBOARD);
    EXPECT_TRUE(Logged("Crafting Merge: firstCraftable: "));
}

TEST_F(CloudTest, ThreeThatMeetAtOnceMakeJustOne) {
    // All three overlap from the start. Two make a medium cloud, which joins the third into a
    // large one; no cloud may be used in two merges at once.
    LoadClouds({{"cloud", -0.3f}, {"cloud", 0}, {"cloud", 0.3f}});
    RunSeconds(0.2f);
    EXPECT_EQ(Names(), "Large cloud;");
}

TEST_F(CloudTest, ADoubleTapSplitsButTwoSlowTapsDoNot) {
    LoadClouds({{"cloud_large", 0}});
    Tap({0, 0});
    RunSeconds(0.3f);
    Tap({0, 0});
    EXPECT_EQ(Names(), "Large cloud;");
    // The second tap came too late for the first, but it counts as the start of a new pair, so
    // this third one completes a double tap.
    Tap({0, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(Names(), "Cloud;Medium cloud;");
    // The parts appear 0.5 to either side of the place where the whole one was.
    EXPECT_THAT(Place(0), IsNear(Vec2(-0.5f, 0)));
    EXPECT_THAT(Place(1), IsNear(Vec2(0.5f, 0)));
    EXPECT_EQ(Cloud(1).currentInputType, RVKInputType::KEYBOARD);
}

TEST_F(CloudTest, TheRightButtonSplitsAtOnce) {
    LoadClouds({{"cloud_medium", 0}});
    engine::VirtualMouse::Press(OnScreen({}), engine::MouseButton::Right);
    RunFrames();
    EXPECT_EQ(Names(), "Cloud;Cloud;");
}

TEST_F(CloudTest, PinchedPartsMergeOnlyAfterTheyHaveParted) {
    LoadClouds({{"cloud_medium", 0}});
    Press({-0.2f, 0}, 0);
    Press({0.2f, 0}, 1);
    Move({0.4f, 0}, 1);
    // The fingers are 0.6 apart here, which is not enough; the next move takes them to 0.7 and
    // splits the cloud.
    EXPECT_EQ(Names(), "Medium cloud;");
    Move({0.5f, 0}, 1);
    Release({-0.2f, 0}, 0);
    Release({0.5f, 0}, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(Names(), "Cloud;Cloud;");
    // The parts lie on top of each other and still have not merged, because they have not been
    // apart since the split.
    EXPECT_EQ(Place(0), Place(1));

    // Takes one part well clear of the other; only then may bringing it back merge them.
    Drag({0, 0}, {1.5f, 0});
    Move({0, 0});
    RunSeconds(1);
    EXPECT_EQ(Names(), "Medium cloud;");
}

TEST_F(CloudTest, WithoutARecipeOrATemplateNothingIsLost) {
    LoadClouds({{"cloud_medium", 0}, {"cloud_medium", 0.5f}});
    RunSeconds(0.2f);
    EXPECT_FALSE(Cloud().canTriggerEnter);

    // Leaves one part with nothing to be made from. Split() must notice this before it takes the
    // whole cloud away.
    sky->craftingPairs[0]->secondElement->prefab = nullptr;
    Cloud().Split(false);
    RunFrames();
    EXPECT_EQ(Names(), "Medium cloud;Medium cloud;");
    EXPECT_TRUE(Cloud().GetNode().IsActive());
}

TEST_F(CloudTest, ARiderIsCarriedAtHalfThePaceAndEarnsAchievements) {
    LoadClouds({{"cloud", 0}});
    Cloud().speed = 5;
    const auto hero = Load("{from: hero/body, position: [0, 0.2]}")->Get<RVKCharacterController>();
    RunSeconds(1);
    ASSERT_TRUE(Cloud().StandindOnPlatform());
    // The cloud is still at the origin, so this is also the hero's place relative to it.
    const Vec2 seat = hero->position();
    Cloud().currentInputType = RVKInputType::KEYBOARD;
    // The ride below is 1 unit long and lifts the total from 49.9 past 50, enough for the first
    // achievement but not for the second.
    SaveManager::AddCloudDistance(49.9f);

    Drag({0, 0}, {1, 0}, 0);
    // Stops at the first sign of motion, while the whole distance of 1 still lies ahead of the
    // cloud.
    EXPECT_TRUE(RunUntil([&] { return Cloud().platform->velocity() != Vec2(); }));
    EXPECT_NEAR(Cloud().platform->velocity().x, 5, 0.1f);
    RunSeconds(1);
    EXPECT_THAT(hero->position() - Cloud().platform->position(), IsAbout(seat));
    EXPECT_TRUE(AchievementManager::GetUnlockedAchievement(AchievementsConstants::MASTERCLOUDRIDER));
    EXPECT_FALSE(AchievementManager::GetUnlockedAchievement(AchievementsConstants::EXPERTCLOUDRIDER));
}

}  // namespace
}  // namespace Ruvek
