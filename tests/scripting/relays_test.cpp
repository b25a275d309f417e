/*
 * Loads small scenes in which one component's event calls another by name, then checks what came
 * out at the end of the chain. Results are read from component fields, from node state or from the
 * words that the last call left in Tally. The tests that involve the dog start the game with Play
 * before loading their scene, while the others need only the scene.
 */
#include "engine/physics/collider.h"
#include "engine/render/vector/picture_drawer.h"
#include "hero/rvk_character_controller.h"
#include "scripting/relays/check_value_on_call.h"
#include "scripting/relays/counter.h"
#include "scripting/relays/value_convertor.h"
#include "scripting/relays/visibility_trigger.h"
#include "support/game_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

using Relays = GameTest;

TEST_F(Relays, NumbersAreConvertedFilteredAndCounted) {
    const auto node = Load(R"(
components:
  ValueConvertor: {m_MultiplyValue: 2, m_DivideValue: 4, m_AddValue: 1, valueChanged: {call: CheckValueOnCall.call}}
  CheckValueOnCall: {m_CheckNumber: 6, m_CheckMethod: VALUE_IS_HIGHER_THAN_CHECK_NUMBER, onValidCall: {call: Counter.Increment}}
  Counter: {counterLimit: 2, onComplete: {call: Tally.Note, with: full}}
)");
    const auto convertor = node->Get<ValueConvertor>();
    // The value is multiplied, divided and then added to: 10 * 2 / 4 + 1 = 6, which is not higher
    // than 6, while 11, 12 and 13 give 6.5, 7 and 7.5. Three calls pass, and the limit of 2 is
    // announced once although the count goes on to 3.
    for (float value : {10.f, 11.f, 12.f, 13.f}) convertor->setValue(value);
    EXPECT_EQ(node->Get<Counter>()->counter, 3);
    EXPECT_EQ(Tally::Take(), "full");

    node->Get<Counter>()->Reset();
    node->Get<CheckValueOnCall>()->m_BlockAfterCall = true;
    convertor->m_UseMaxValue = convertor->m_UseMinValue = true;
    // The limit applies to the converted result: 0 becomes 1 and is lifted to 7, which passes the
    // check. The second 0 would pass too, but the block after the first valid call keeps the count
    // at 1.
    convertor->m_MinValue = 7;
    for (float value : {0.f, 0.f}) convertor->setValue(value);
    EXPECT_EQ(node->Get<Counter>()->counter, 1);
}

TEST_F(Relays, AFadeTurnsRoundWhereItIsAndOneWithoutLengthJumps) {
    for (const float duration : {1.f, 0.f}) {
        const auto node = Load(fmt::format(R"(
components:
  RectCollider: {{}}
  VisibilityTrigger: {{duration: {}, blockingCollider: ., target: {{root: ./Look, svgRenderers: [./Look]}}}}
children: [{{name: Look, components: {{PictureDrawer: }}}}]
)",
                                           duration));
        const auto fader = node->Get<VisibilityTrigger>();
        const auto look = node->Find("Look")->Get<engine::PictureDrawer>();
        RunFrames();
        fader->Hide();
        RunSeconds(0.5f);
        // One formula serves both lengths: a one-second fade is at 0.5 after half a second, and a
        // fade of length 0 is already at 0.
        EXPECT_NEAR(look->color.a, duration / 2, 0.05f);
        fader->Show();
        // Enough only because the fade resumes from 0.5. Starting again from 0 would leave it at
        // about 0.6.
        RunSeconds(0.6f);
        EXPECT_TRUE(look->IsLive() && look->color.a == 1 && fader->blockingCollider->IsEnabled());
        // No frame runs before the check, so ForceHide has to take effect within the call.
        fader->ForceHide();
        EXPECT_FALSE(look->IsLive() || fader->blockingCollider->IsEnabled());
    }
}

TEST_F(Relays, AConnectorWaitsForItsEndpointsSceneAndConnectsOnce) {
    const auto parcel =
        Load("components: {DynamicConnectorInput: {m_ConnectionPoint: ON_UPDATE, m_OutputId: dock, m_Parameter: .}}");
    // The connector runs for two frames with no output called dock in existence, and must keep
    // looking.
    RunFrames(2);
    const auto dock = Load(R"(
components:
  ReparentTrigger: {parent: .}
  DynamicConnectorOutput:
    id: dock
    m_Reciever: [{call: ReparentTrigger.target}, {call: ReparentTrigger.Reparent}, {call: Tally.Note, with: docked}]
)");
    // Several frames pass after the match, so a connector that fired on every update would note
    // docked more than once.
    RunFrames(3);
    EXPECT_EQ(parcel->Parent(), dock);
    EXPECT_EQ(Tally::Take(), "docked");
}

TEST_F(Relays, ATeleportMovesTheDogAndATrajectoryFollowsItOnlyWhileItMoves) {
    Play();
    Load(R"(
layer: Trigger
position: [-3, 0]
components:
  RectCollider: {trigger: true}
  TeleportTrigger: {teleportTarget: ./Exit}
  UniformSpline: {points: [[0, 0], [20, 0]]}
  UniTrigger2D: {onTriggerEnter: {call: TrajectoryTrigger.AddTarget}}
  TrajectoryTrigger: {trajectory: ., onProgressChanged: {call: Tally.Note, with: moved}}
children: [{name: Exit, position: [10, 0]}]
)");
    Visit({-3, 0});
    RunSeconds(1);
    // Exit is a child placed at 10 under a node at -3, so the dog lands at 7.
    EXPECT_NEAR(Dog().position().x, 7, 0.05f);
    EXPECT_NE(Tally::Take(), "");
    RunFrames(5);
    EXPECT_EQ(Tally::Take(), "");
}

TEST_F(Relays, ActivatorsGoByDatePlatformGameTypeAndLanguage) {
    engine::Clock::SetToday(engine::Date{2026, 12, 31});
    const auto root = Load(R"(
components:
  EnableOnDate: {isChristmas: true, isNewYear: true, targets: [./fireworks, ~]}
  EnableOnDate#2: {isChristmas: true, targets: [./tree]}
  EnableOnDevicePlatform: {deviceMask: [Android, tvOS], targets: [./thumb], invertTargets: [./keys]}
  DisableOnGameType: {gameType: CHALLENGE, disableGO: [./flag]}
  DisableForSpecialBuild: {m_WorldWideBuildObject: ./latin, m_JapaneseObject: ./kana, m_ChineBuildObject: ./hanzi}
children: [{name: fireworks, active: false}, {name: tree}, {name: thumb}, {name: keys, active: false}, {name: flag},
           {name: latin}, {name: kana}, {name: hanzi}]
)");
    // Notes the active children in scene order. On 31 December the New Year flag keeps fireworks
    // on, while tree, with Christmas alone, goes off. The test device is outside the mask, so
    // thumb goes off and its inverted partner keys comes on.
    for (const auto& child : root->Children()) {
        if (child->IsActive()) Tally::Note(child->Name());
    }
    EXPECT_EQ(Tally::Take(), "fireworks keys flag latin");
}

}  // namespace
}  // namespace Ruvek
