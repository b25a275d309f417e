/*
 * Drives hint zones, the balloon, the hint screen and the sparkle through small scenes written as
 * inline YAML. Entering a zone sets the static active hint, and the screen reads that hint when it
 * opens, so most tests visit a zone first and call OpenHint after it. What a purchase did is read
 * back from SaveManager, and events reach the tests as words in Tally, which Take returns and
 * empties. Waits are simulated frames and seconds, so each check depends on how much time the
 * lines above it have run.
 */
#include "core/data/game_asset.h"
#include "core/data/level_asset.h"
#include "core/data/level_records.h"
#include "core/save/save_manager.h"
#include "engine/content/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/services/analytics_service.h"
#include "engine/render/vector/textured_picture_drawer.h"
#include "engine/scene/clock.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/visuals/picture_box.h"
#include "platforms/rotation/rotate_ui.h"
#include "scripting/hints/hint.h"
#include "scripting/hints/hint_item_control.h"
#include "scripting/hints/hint_renderer.h"
#include "scripting/hints/hint_screen_control.h"
#include "scripting/hints/interaction_hint.h"
#include "scripting/tutorials/tutorial_cursor.h"
#include "support/tally.h"
#include "ui/screen_test.h"
#include "ui/screens/canvas_control.h"
#include "visuals/ropes/balloon_animator.h"

namespace Ruvek {
namespace {

// Writes the event's name to Tally with a semicolon after it. Event names contain spaces and Tally
// joins its notes with spaces, so the semicolon is what marks where one event ends.
struct NotingAnalytics : engine::AnalyticsService {
    bool Send(std::string_view event, const Parameters& /*parameters*/) override {
        Tally::Note(fmt::format("{};", event));
        return true;
    }
};

class Hints : public ScreenTest {
protected:
    // The zone sits at x = 3 and names the same asset that Raft() loads, so after Visit({3, 0})
    // the screen and the save checks speak of one hint.
    static constexpr auto kZones = R"(
- {name: Raft zone, layer: Trigger, position: [3, 0], components: {RectCollider: {trigger: true}, Hint: {hintAsset: levels/yard#raft}}}
)";

    static engine::Ref<HintAsset> Raft() { return engine::Assets::Load<HintAsset>("levels/yard#raft"); }

    /// As the balloon does, from the game's screen.
    void OpenHint() {
        // The cast is to a reference, so it throws if the current screen is not the game's canvas.
        // Call this after Play, and after a closed hint screen has given way to GAME again.
        dynamic_cast<CanvasControl&>(*CanvasSwitcher::getCurrentScreen()).ShowHint();
        RunFrames(3);
    }
    // Valid only while the hint screen is the current one. Fetch it again after each reopening
    // instead of keeping the reference.
    HintScreenControl& Screen() { return *CanvasSwitcher::getCurrentScreen()->Get<HintScreenControl>(); }

    /// Counted among the game's bulbs, as the test level's are not.
    static void FindBulb() {
        const auto bulb = engine::Assets::Create<BulbAsset>();
        // The guid takes the bulb count before the push, so with four bulbs in the list the new
        // one is found-4 and the next call gives found-5.
        bulb->guid = fmt::format("found-{}", GameAsset::Instance()->levels[0]->bulbs.Count());
        GameAsset::Instance()->levels[0]->bulbs.push_back(bulb);
        SaveManager::SaveBulb(*bulb);
    }
};

TEST_F(Hints, TheLastZoneEnteredLeadsAndOnlyItsOwnDestructionClearsIt) {
    Play();
    // B's hint is written inline with its own guid, so the two zones can be told apart. The crate
    // hangs above A to send a body other than the dog through it.
    Load(R"(
- {name: A, layer: Trigger, position: [3, 0], components: {RectCollider: {trigger: true}, Hint: {hintAsset: levels/yard#raft}}}
- name: B
  layer: Trigger
  position: [5, 0]
  components:
    RectCollider: {trigger: true}
    Hint: {hintAsset: {asset: HintAsset, guid: yard-kite}, onTriggerExit: {call: Tally.Note, with: left}}
- {name: Crate, position: [3, 3], components: {Body: {}, CircleCollider: {radius: 0.2}}}
)");
    Visit({3, 0});
    Visit({5, 0});
    // At x = 8 the dog is outside both zones. Only B has an exit call, and leaving it must not
    // clear the hint.
    Visit({8, 0});
    EXPECT_EQ(Tally::Take(), "left");
    ASSERT_TRUE(Hint::activeHintAsset());
    EXPECT_EQ(Hint::activeHintAsset()->guid, "yard-kite");
    RunSeconds(1);  // The crate falls through zone A.
    EXPECT_EQ(Hint::activeHintAsset()->guid, "yard-kite");

    // A no longer owns the active hint, so its destruction must change nothing. B goes second
    // because it does own it.
    engine::Destroy(NodeNamed("A"));
    RunFrames();
    EXPECT_EQ(Hint::activeHintAsset()->guid, "yard-kite");
    engine::Destroy(NodeNamed("B"));
    RunFrames();
    EXPECT_FALSE(Hint::activeHintAsset());
}

TEST_F(Hints, APopOpensTheScreenAQuarterSecondLaterOnceHoweverOftenItIsTapped) {
    Play();
    const auto renderer = Load(R"(
position: [3, 0]
components: {HintRenderer: {BalloonHintPrefab: visuals/hint_balloon, onHintTap: {call: Tally.Note, with: tap}}}
)")
                              ->Get<HintRenderer>();
    renderer->Inflate();
    RunSeconds(0.5f);
    // Half a second of inflating followed by a deflate must not leave the balloon tappable. A
    // later Inflate has to bring it all the way back.
    renderer->Deflate();
    RunSeconds(0.1f);
    EXPECT_FALSE(renderer->balloonAnimator->interactable());
    renderer->Inflate();
    RunSeconds(1);
    ASSERT_TRUE(renderer->balloonAnimator->interactable());

    renderer->balloonAnimator->OnTapCollider();
    RunSeconds(0.1f);
    // The second tap comes 0.1 s after the first, before the quarter second is up. At 0.3 s one
    // screen is open and one tap is noted.
    renderer->balloonAnimator->OnTapCollider();
    RunSeconds(0.2f);
    EXPECT_EQ(Stack(), "HINT");
    EXPECT_EQ(Tally::Take(), "tap");
    Type("Escape");
    ASSERT_TRUE(Reaches("GAME"));
    // A second opening left over from the extra tap would show up during this wait.
    RunSeconds(1);
    EXPECT_EQ(Stack(), "GAME");
    EXPECT_EQ(Tally::Take(), "");
}

TEST_F(Hints, ABulbBuysAHintOnceAndWithoutOneTheOfferIsRefused) {
    engine::AnalyticsService::Install<NotingAnalytics>();
    Play();
    Load(kZones);
    Visit({3, 0});

    OpenHint();
    EXPECT_EQ(Stack(), "HINT");
    EXPECT_TRUE(Part("PadOffer").IsActive());
    EXPECT_FALSE(Part("Spend").Get<engine::PushButton>()->IsUsable());
    // The offer is tried by key and by click, since both routes must be refused without a bulb.
    Type("Return");
    Click("Spend");
    EXPECT_FALSE(Part("Pages").IsActive());
    EXPECT_FALSE(SaveManager::HasHint(*Raft()));
    Type("Escape");
    ASSERT_TRUE(Reaches("GAME"));
    EXPECT_EQ(engine::Clock::Scale(), 1);

    FindBulb();
    OpenHint();
    EXPECT_EQ(Focus(), "Spend");
    // Two presses in a row still end with one bulb spent and one hint unlocked.
    Type("Return");
    Type("Return");
    EXPECT_TRUE(Part("Pages").IsActive());
    EXPECT_FALSE(Part("Bulbs").IsActive());
    EXPECT_EQ(SaveManager::GetSpentBulbs(), 1);
    EXPECT_EQ(SaveManager::GetHint(*Raft())->unlockedHints, 1);
    EXPECT_TRUE(Logged("Unlock"));
    EXPECT_EQ(Screen().hintItems.Count(), 3);
    Type("Escape");
    ASSERT_TRUE(Reaches("GAME"));

    // Bought once, it opens at once, and tells the analytics each time.
    OpenHint();
    EXPECT_TRUE(Part("Pages").IsActive());
    EXPECT_FALSE(Part("PadOffer").IsActive() || Part("Bulbs").IsActive());
    EXPECT_EQ(SaveManager::GetSpentBulbs(), 1);
    // This is the first Take in the test, so it covers all three openings: the refused one added
    // nothing, the purchase and the free reopening one event each.
    EXPECT_EQ(Tally::Take(), "usedHint yard raft; usedHint yard raft;");
}

TEST_F(Hints, OnATouchScreenTheBulbIsDraggedToTheLampWhileTheHandShowsHow) {
    engine::Device::Current().platform = engine::Platform::Android;
    Play();
    Load(kZones);
    Visit({3, 0});
    OpenHint();
    ASSERT_TRUE(Part("DragOffer").IsActive());
    EXPECT_FALSE(Part("PadOffer").IsActive());
    const engine::Vec2 counter = engine::AnchoredRect::Of(Part("Bulbs")).WorldRect().Center();
    const engine::Vec2 lamp = engine::AnchoredRect::Of(Part("Lamp")).WorldRect().Center();
    const auto drag = [&] {
        engine::VirtualTouchScreen::Press(counter);
        RunFrames();
        // In single precision the repeated tenths add up to slightly more than 1, so the last Move
        // lands near 0.9 and Release covers the rest of the way.
        for (float share = 0.1f; share <= 1; share += 0.1f) {
            engine::VirtualTouchScreen::Move(engine::Mix(counter, lamp, share));
            RunFrames();
        }
        engine::VirtualTouchScreen::Release(lamp);
        RunFrames(3);
    };

    // Without a bulb the counter stays put.
    drag();
    EXPECT_FALSE(Part("Pages").IsActive());
    EXPECT_FALSE(SaveManager::HasHint(*Raft()));
    RunSeconds(0.5f);

    FindBulb();
    Type("Escape");
    ASSERT_TRUE(Reaches("GAME"));
    OpenHint();
    {
        // The pad exists only inside this block. While it does, the offer changes to the button
        // version, and after its destruction the drag offer returns.
        const engine::VirtualPad pad;
        RunFrames(2);
        EXPECT_TRUE(Part("PadOffer").IsActive() && !Part("DragOffer").IsActive());
        EXPECT_EQ(Focus(), "Spend");
    }
    RunSeconds(1.5f);
    EXPECT_TRUE(Part("DragOffer").IsActive() && !Part("PadOffer").IsActive());
    EXPECT_TRUE(Screen().tutorialCursor->GetNode().IsActive());

    // Half way there the arrow has gone, and so has the hand.
    engine::VirtualTouchScreen::Press(counter);
    RunFrames();
    // The bound of 0.55 leaves room for rounding: five moves, ending at about 0.5.
    for (float share = 0.1f; share < 0.55f; share += 0.1f) {
        engine::VirtualTouchScreen::Move(engine::Mix(counter, lamp, share));
        RunFrames();
    }
    EXPECT_EQ(Screen().hintArrow->color.a, 0);
    EXPECT_FALSE(Screen().tutorialCursor->GetNode().IsActive());
    // The finger rests on the lamp for a frame before it lifts, so the drag has arrived by the
    // time of the release.
    engine::VirtualTouchScreen::Move(lamp);
    RunFrames();
    engine::VirtualTouchScreen::Release(lamp);
    RunFrames(3);
    EXPECT_TRUE(Part("Pages").IsActive());
    EXPECT_EQ(SaveManager::GetSpentBulbs(), 1);
    EXPECT_TRUE(SaveManager::HasHint(*Raft()));
}

TEST_F(Hints, ThePagesFadeByTheDialAndOnePageNeedsNoDial) {
    // Saving the hint beforehand makes the pages open without a bulb.
    SaveManager::SaveHint(*Raft());
    Play();
    Load(kZones);
    Visit({3, 0});
    OpenHint();
    HintScreenControl& screen = Screen();
    ASSERT_EQ(screen.hintItems.Count(), 3);
    EXPECT_TRUE(screen.rotationHandle->IsActive());
    // The limits fit 45 degrees for each page after the first plus 5 spare: 2 * 45 + 5 = 95 for
    // three pages, and 5 for a single one.
    EXPECT_EQ(screen.roateUI->maxAngle, 95);
    screen.roateUI->RotateTo(45);
    RunSeconds(1);
    const auto alpha = [&](int page) { return screen.hintItems[page]->hint->color.a; };
    // At 45 degrees page 1 is straight ahead, at 0 on the curve. Pages 0 and 2 are one step away
    // on either side, which is 0.5 on the curve.
    EXPECT_NEAR(alpha(1), screen.fadeCurve.At(0), 0.01f);
    EXPECT_NEAR(alpha(0), screen.fadeCurve.At(0.5f), 0.01f);
    EXPECT_NEAR(alpha(2), screen.fadeCurve.At(0.5f), 0.01f);
    EXPECT_FALSE(screen.hintItems[0]->locked);
    EXPECT_TRUE(screen.hintItems[1]->locked);

    // This shortens the loaded asset itself, and the next opening builds its pages from it.
    Raft()->hints.resize(1);
    Type("Escape");
    ASSERT_TRUE(Reaches("GAME"));
    OpenHint();
    EXPECT_FALSE(Screen().rotationHandle->IsActive());
    EXPECT_EQ(Screen().roateUI->maxAngle, 5);
    EXPECT_EQ(Screen().hintItems[0]->hint->color.a, 1);
}

TEST_F(Hints, ABalloonPoppedBeforeAnyZoneOpensAnEmptyScreenThatSpendsNothing) {
    // A bulb is at hand, so the zero spent at the end is due to the missing hint and not to an
    // empty purse.
    FindBulb();
    Play();
    engine::AnalyticsService::Install<NotingAnalytics>();
    OpenHint();
    EXPECT_EQ(Stack(), "HINT");
    for (const char* part : {"PadOffer", "DragOffer", "Pages", "Bulbs"}) EXPECT_FALSE(Part(part).IsActive()) << part;
    EXPECT_TRUE(Part("Back").IsActive());
    // Calls the purchase directly, since the controls that lead to it are hidden.
    Screen().Unlock();
    Type("Escape");
    ASSERT_TRUE(Reaches("GAME"));
    EXPECT_EQ(engine::Clock::Scale(), 1);
    EXPECT_EQ(SaveManager::GetSpentBulbs(), 0);
    EXPECT_FALSE(SaveManager::GetHints().has_value() && !SaveManager::GetHints()->empty());
    EXPECT_EQ(Tally::Take().find("usedHint"), std::string::npos);
}

TEST_F(Hints, ASparkleStopsFollowingItsTargetOnceItIsDestroyed) {
    Play();
    const auto sparkle = Load(R"(
from: hints/sparkle
components: {InteractionHint: {interactionTargets: [./Spot]}}
children: [{name: Spot, position: [1, 1]}]
)")
                             ->Get<InteractionHint>();
    // Taken before the component is destroyed, because sparkle cannot be followed afterwards. Only
    // the component goes; its node and the Spot child stay.
    const auto twinkles = sparkle->uvModifier;
    engine::Node& spot = *sparkle->GetNode().Find("Spot");
    RunFrames(2);
    EXPECT_EQ(twinkles->position, spot.Position2D());
    engine::Destroy(sparkle);
    RunFrames();
    spot.SetPosition(engine::Vec2(9, 9));
    RunSeconds(1);
    EXPECT_NE(twinkles->position, engine::Vec2(9, 9));
}

TEST_F(Hints, ASparkleTakesUpItsChosenTargetOnlyOutsideTheLastSecondOfItsLoop) {
    Play();
    // A choice beyond the targets is held to the last one, also when a scene sets it.
    const auto sparkle = Load(R"(
from: hints/sparkle
components: {InteractionHint: {interactionTargets: [./A, ./B, ./C], destinationIndex: 7}}
children: [{name: A, position: [1, 0]}, {name: B, position: [2, 0]}, {name: C, position: [3, 0]}]
)")
                             ->Get<InteractionHint>();
    // Three targets make 2 the last index, so the 7 from the scene becomes 2.
    EXPECT_EQ(sparkle->destinationIndex(), 2);
    const auto spot = [&] { return sparkle->uvModifier->position.x - sparkle->GetNode().Position2D().x; };
    RunFrames();
    EXPECT_FLOAT_EQ(spot(), 1) << "the switch shows one frame later";
    RunFrames();
    EXPECT_FLOAT_EQ(spot(), 3);

    // Half a second before the loop ends the choice waits for the next loop.
    RunSeconds(4.5f - 2 * kFrame);
    sparkle->SetDestinationIndex(0);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(spot(), 3);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(spot(), 1);
}

}  // namespace
}  // namespace Ruvek
