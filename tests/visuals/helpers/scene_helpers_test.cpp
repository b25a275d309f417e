/*
 * Exercises small scene components: a ground shadow, view culling, draw-order numbering, a scale
 * toggle and a few one-step actions. Scenes are loaded from YAML, then nodes or the camera are
 * moved, and frames are run so that the components can respond before their effect is read. Some
 * actions are reached by messages sent to the node, others by direct calls on the component. When
 * the YAML holds a list, Load hands back its first node.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "visuals/helpers/scale_trigger.h"
#include "visuals/helpers/scene_actions.h"
#include "visuals/helpers/shadow_caster.h"
#include "visuals/staged_test.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using engine::Vec3;
using SceneHelpersTest = StagedTest<>;

TEST_F(SceneHelpersTest, ShadowFadesWithHeightAndStaysBehindOnSteepGround) {
    const auto caster = Load(R"(
- {from: visuals/shadow, position: [0, 1]}
- {name: Floor, layer: Ground, components: {EdgeCollider: {points: [[-9, 0], [2, 0], [2.2, 1]]}}}
)");
    const engine::Drawer& shadow = *caster->Get<ShadowCaster>()->shadow;
    RunFrames();
    // The caster hovers one unit above the floor, and at that height the shadow has half its
    // scale.
    EXPECT_THAT(shadow.GetNode().Position2D(), IsWithin(0.02f, Vec2(0, 0)));
    EXPECT_NEAR(shadow.GetNode().LocalScale().x, 0.5f, 0.01f);

    // The last floor segment climbs 1 over 0.2, about 79 degrees, and lies at height 0.5 under
    // this x. The shadow is still shown there, at alpha 0.5.
    caster->SetPosition(Vec2(2.1f, 1));
    RunFrames();
    EXPECT_TRUE(shadow.IsEnabled());
    EXPECT_NEAR(shadow.color.a, 0.5f, 0.01f);

    // Three units above the floor the drawer is switched off altogether.
    caster->SetPosition(Vec2(0, 3));
    RunFrames();
    EXPECT_FALSE(shadow.IsEnabled());
}

TEST_F(SceneHelpersTest, CullingSwitchesOnlyWhenTheViewChanges) {
    // The empty first target must be passed over without stopping the one after it.
    Load(
        "{name: Cave, position: [20, 0], components: {SceneObjectCulling: {targets: [~, ./Bats]}}, children: [{name: "
        "Bats}]}");
    engine::Node& bats = NodeNamed("Bats");
    RunFrames(2);
    EXPECT_FALSE(bats.IsActive());
    LookAt({14.5f, 0});
    RunFrames(2);
    EXPECT_TRUE(bats.IsActive());
    // The view has not changed since the last switch, so culling must not undo what other code did
    // to the target in the meantime.
    bats.SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(bats.IsActive());
}

TEST_F(SceneHelpersTest, SorterNumbersDepthFirstAroundOtherSorters) {
    Load(R"(
name: Root
components: {MeshDrawer: {}, SpriteSorter: {layerIndexStart: 5}}
children:
  - name: Group
    children:
      - {name: A, components: {MeshDrawer: {}}, children: [{name: B, components: {MeshDrawer: {sortingOrder: -2}}}]}
      - {name: E, components: {MeshDrawer: {}}}
  - name: Own
    components: {MeshDrawer: {sortingOrder: -1}, SpriteSorter: {layerIndexStart: 20}}
    children: [{name: C, components: {MeshDrawer: {}}}]
  - {name: D, components: {MeshDrawer: {}}}
)");
    RunFrames();
    std::vector<int> orders;
    for (const char* name : {"Root", "A", "B", "E", "Own", "C", "D"})
        orders.push_back(On<engine::Drawer>(name)->sortingOrder);
    // Numbering starts at 5 below the sorter's own node, so Root stays at 0. B keeps its negative
    // order and uses up no number. Own's branch is left to its own sorter, which gives C 20, and
    // the outer count goes on from E's 6 to D's 7.
    EXPECT_THAT(orders, testing::ElementsAre(0, 5, -2, 6, -1, 20, 7));
}

TEST_F(SceneHelpersTest, ScaleTriggerTurnsBackFromWhereItIs) {
    const auto box = Load("{name: Box, components: {ScaleTrigger: {target: ., easing: linear}}}");
    EXPECT_EQ(box->LocalScale(), Vec3(2, 2, 1));
    box->Get<ScaleTrigger>()->Shrink();
    RunSeconds(0.5f);
    // The linear change covers one unit a second, so half a second takes 2 to 1.5.
    EXPECT_NEAR(box->LocalScale().x, 1.5f, 0.04f);
    box->Get<ScaleTrigger>()->Grow();
    RunSeconds(0.25f);
    // Growing sets out from 1.5 at that same rate and reaches 1.75. Restarting from 1 would give
    // 1.25.
    EXPECT_NEAR(box->LocalScale().x, 1.75f, 0.04f);
    RunSeconds(1);
    EXPECT_EQ(box->LocalScale(), Vec3(2, 2, 1));
}

TEST_F(SceneHelpersTest, OneLineActionsReachTheirTargets) {
    const auto root = Load(R"(
name: Root
position: [0, 0, 2]
components: {RecalculateBoundsChildren: {enabled: false}, SetTriggerOnCurrentCollider: {m_TriggerName: hit}, CircleCollider: {}}
children:
  - name: Thing
    position: [1, 0, 1]
    components:
      SetZ: {}
      CircleCollider: {}
      MeshDrawer: {mesh: {asset: Mesh, quad: [2, 2]}}
      Animator: {machine: {asset: StateMachine, parameters: {hit: trigger}, states: {still: {go: {gone: hit}}, gone: {tracks: {.: {y: 7}}}}}}
)");
    engine::Node& thing = NodeNamed("Thing");
    thing.Send("setLocalSpaceZ", 5.f);
    // The sent value is local, so Root's 2 is added: 5 + 2 = 7. Reverting restores the loaded
    // local 1, which is 3 in the world.
    EXPECT_EQ(thing.Position(), Vec3(1, 0, 7));
    thing.Send("revertDefaultZ");
    EXPECT_EQ(thing.Position(), Vec3(1, 0, 3));

    engine::Mesh& mesh = *thing.Get<engine::MeshDrawer>()->mesh;
    // Emptying the bounds first makes the recalculation visible once the component is enabled.
    mesh.SetBounds({});
    root->Get<RecalculateBoundsChildren>()->SetEnabled(true);
    EXPECT_EQ(mesh.Bounds().Size().x, 2);

    // Root has a collider but no animator, so its call must pass without effect. Thing's animator
    // takes the trigger and moves to the state that sets y to 7.
    for (const char* name : {"Root", "Thing"})
        root->Get<SetTriggerOnCurrentCollider>()->setTrigger(*On<engine::Collider>(name));
    RunSeconds(0.5f);
    EXPECT_EQ(thing.Position().y, 7);
}

}  // namespace
}  // namespace Ruvek
