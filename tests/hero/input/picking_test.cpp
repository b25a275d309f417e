/*
 * Checks which collider a point on the screen hits and what a click on it does. The scene has a
 * Lever that rings a Bell when clicked and a Leaf that overlaps it, so whether the bell is active
 * tells which of the two took the click. Later tests ask the raycast functions directly, with
 * several cameras, a perspective view or a cursor target. Positions are chosen so that the
 * expected values can be worked out by hand.
 */
#include "engine/input/virtual_devices.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "hero/input/camera_raycast.h"
#include "hero/input/player_cursor_target.h"
#include "hero/input/touch_2d_raycaster.h"
#include "hero/input/touch_collider.h"
#include "support/engine_test.h"

using namespace engine;
using namespace Ruvek;

namespace {

constexpr Vec2 kCenter{640, 360};

class PickingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The camera looks along +z from -10, so the Lever at z = 0 lies in front of the Leaf at z
        // = 1. The Leaf has no TouchCollider: when it is hit, nothing rings.
        Load(R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: {Camera: {depth: 1}, Touch2DRaycaster: {}, CameraRaycast: {}, EventRouter: {}}
- name: Lever
  components:
    CircleCollider: {radius: 1}
    TouchCollider: {supportOnClick: true, supportOnUp: true, onClick: {target: /Bell, call: Node.SetActive, with: true}}
- {name: Bell, active: false}
- {name: Leaf, position: [0.5, 0, 1], layer: TouchColliders, components: {CircleCollider: {radius: 1}}}
)");
    }

    /// Whether a click in the middle of the screen rings the bell.
    bool Click(MouseButton button = MouseButton::Left) {
        // The bell is silenced first so that an earlier ring cannot pass for this one.
        NodeNamed("Bell").SetActive(false);
        VirtualMouse::Press(kCenter, button);
        VirtualMouse::Release(kCenter, button);
        RunFrames();
        return NodeNamed("Bell").IsActive();
    }
};

TEST_F(PickingTest, TheColliderWithTheLeastDepthThatTheCameraDrawsIsHit) {
    EXPECT_TRUE(Click());
    NodeNamed("Leaf").SetPosition(Vec3(0.5f, 0, -1));
    EXPECT_FALSE(Click());
    // Too near to tell apart by depth, so the distance from the camera decides.
    NodeNamed("Leaf").SetPosition(Vec3(0.5f, 0, -0.004f));
    EXPECT_TRUE(Click());
    NodeNamed("Leaf").SetPosition(Vec3(0.5f, 0, -1));
    // The Leaf is in front again, but its layer is no longer drawn, so the click passes to the
    // Lever.
    On<Camera>("Camera")->layers = LayerMask::Of(0);
    EXPECT_TRUE(Click());
    On<Touch2DRaycaster>("Camera")->SetEnabled(false);
    EXPECT_FALSE(Click());
}

TEST_F(PickingTest, ATouchColliderFiltersByButtonAndSwitch) {
    TouchCollider& lever = *On<TouchCollider>("Lever");
    EXPECT_FALSE(Click(MouseButton::Right));
    lever.mouseButtonOnClick = MouseButton::Right;
    EXPECT_TRUE(Click(MouseButton::Right));
    lever.interactable = false;
    EXPECT_FALSE(Click(MouseButton::Right));
    lever.interactable = true;
    lever.supportOnClick = false;
    EXPECT_FALSE(Click(MouseButton::Right));
}

TEST_F(PickingTest, ARefusedClickRestartsTheDelay) {
    On<TouchCollider>("Lever")->minClickDelay = 0.5f;
    // The pauses are in seconds before each click, against a delay of 0.5. The fourth click comes
    // 0.6 s after the one that rang, yet fails because the refused third click was only 0.3 s
    // before it.
    const std::pair<float, bool> taps[] = {{0.2f, false}, {1, true}, {0.3f, false}, {0.3f, false}, {0.6f, true}};
    for (const auto& [pause, rings] : taps) {
        RunSeconds(pause);
        EXPECT_EQ(Click(), rings) << pause;
    }
}

TEST_F(PickingTest, TheHighestCameraThatSeesSomethingAnswers) {
    const Ref<Node> high = Load(R"(
name: High camera
position: [0, 0, -10]
components: {Camera: {depth: 5}, CameraRaycast: {raycastMask: TouchColliders}}
)");
    const Ref<Collider> lever = On<Collider>("Lever");
    // The high camera's mask lets it see just the Leaf, and its answer stands even though the
    // lower camera could see the Lever.
    EXPECT_TRUE(CameraRaycast::Raycast(kCenter, *On<Collider>("Leaf")));
    EXPECT_FALSE(CameraRaycast::Raycast(kCenter, *lever));

    CameraRaycast::Colliders all;
    // Both colliders are at least 10 away, beyond the new far plane, so the high camera sees
    // nothing and the lower one answers with both.
    high->Get<Camera>()->farClip = 5;
    EXPECT_TRUE(CameraRaycast::Raycast(kCenter, all));
    EXPECT_THAT(all, testing::UnorderedElementsAre(lever, On<Collider>("Leaf")));

    DestroyNow(high);
    DestroyNow(NodeNamed("Camera"));
    EXPECT_TRUE(CameraRaycast::GetCameras().empty());
    // A cast that hits nothing must also clear the two colliders left in the list.
    EXPECT_FALSE(CameraRaycast::Raycast(kCenter, all));
    EXPECT_TRUE(all.empty());
}

TEST_F(PickingTest, AScreenPointLandsOnTheNodesPlane) {
    Camera& camera = *Camera::Main();
    camera.orthographic = false;
    camera.fieldOfView = 90;
    Node& leaf = NodeNamed("Leaf");
    leaf.SetPosition(Vec3(1, 2, 5));
    // The leaf's plane is 15 in front of the camera. With a 90 degree view the top edge is as high
    // as the plane is far, so y = 15; less the leaf's (1, 2, 5) that is (-1, 13, 0).
    EXPECT_LT(Distance(Touch2DRaycaster::ScreenToWorld({640, 720}, leaf), Vec3(0, 15, 5)), 1e-3f);
    EXPECT_LT(Distance(Touch2DRaycaster::ScreenToLocal({640, 720}, leaf), Vec3(-1, 13, 0)), 1e-3f);
}

TEST_F(PickingTest, ALocalCursorOffsetTurnsAndScalesWithItsNode) {
    const auto target = Load(R"(
{name: Knob, position: [5, 0], rotation: 90, scale: 2, components: {PlayerCursorTarget: {offset: [1, 0]}}}
)")
                            ->Get<PlayerCursorTarget>();
    EXPECT_LT(Distance(target->position(), Vec3(6, 0, 0)), 1e-4f);
    // The offset (1, 0) is doubled to (2, 0) and turned to (0, 2), which from x = 5 gives (5, 2).
    target->localTransform = true;
    EXPECT_LT(Distance(target->position(), Vec3(5, 2, 0)), 1e-4f);
}

}  // namespace
