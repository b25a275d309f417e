/*
 * Checks platforms that are pulled by a finger and the slots that they snap into. There are two
 * families: a DragPlatform with a Droppable and DropSlots, and a DragAndDropPlatform with its
 * DragAndDropSlot. Each loader names its platform Piece, so Place() serves both, and a test loads
 * only one of them. Events are noted in Tally and compared as text.
 */
#include "engine/platform/device.h"
#include "platforms/core_platform.h"
#include "platforms/dragging/drag_and_drop_platform.h"
#include "platforms/dragging/drag_platform.h"
#include "platforms/dragging/drop_slot.h"
#include "platforms/dragging/droppable.h"
#include "platforms/handling_test.h"

namespace Ruvek {
namespace {

using engine::Vec2;

class DraggingTest : public HandlingTest {
protected:
    /// The shipped piece at (-2, 0), with two slots at the origin and one at (2, 0).
    void LoadPiece(std::string_view dragFields = "") {
        // The given fields land inside the braces of DragPlatform. The list of slots starts with
        // an empty entry, which the piece has to cope with in every test that uses this scene.
        Load(fmt::format(R"(
- {{name: First, from: platforms/slot, components: {{DropSlot: {{onFilled: {}, onUnFilled: {}}}}}}}
- {{name: Second, from: platforms/slot}}
- {{name: Far, from: platforms/slot, position: [2, 0]}}
- from: platforms/piece
  position: [-2, 0]
  components: {{Droppable: {{dropSlots: [~, /First, /Second, /Far]}}, DragPlatform: {{{}}}}}
)",
                         Note("filled"), Note("emptied"), dragFields));
        piece = On<DragPlatform>("Piece");
    }

    /// A platform at (-2, 0) with a slot of its own at the origin.
    void LoadSlottedPlatform() {
        Load(R"(
- {name: Berth, components: {DragAndDropSlot: {}}}
- name: Piece
  position: [-2, 0]
  components:
    Body: {motion: Kinematic}
    RectCollider: {}
    CorePlatform: {}
    DragAndDropPlatform: {platform: ., dropSlots: [/Berth], force: [10, 10], clampForce: 9, gravityScale: 0}
)");
        slotted = On<DragAndDropPlatform>("Piece");
    }

    static Vec2 Place() { return NodeNamed("Piece").Position2D(); }
    static auto IsAbout(Vec2 point) { return IsWithin(0.03f, point); }

    engine::Ref<DragPlatform> piece;
    engine::Ref<DragAndDropPlatform> slotted;
};

TEST_F(DraggingTest, ThePullIsCappedAndSagsByGravity) {
    LoadPiece("force: [10, 10], clampForce: 2, gravityScale: 0.5");
    Drag({-2, 0}, {-4, 0}, 0);
    EXPECT_TRUE(RunUntil([&] { return piece->platform->velocity() != Vec2(); }));
    // A distance of 2 times the force of 10 would be 20, but the clamp leaves 2. The sag of 0.5
    // comes on top of that.
    EXPECT_THAT(piece->platform->velocity(), IsAbout({-2, -0.5f}));
}

TEST_F(DraggingTest, ARelativeDragEndsWithTheFingersMotion) {
    LoadPiece("dragRelative: true");
    Drag({-2, 0}, {-2, 0.2f}, 0);
    for (int i = 1; i <= 10; ++i) Move({-2, 0.2f + 0.02f * static_cast<float>(i)});
    RunFrames(5);
    const Vec2 rest = Place();
    RunSeconds(0.5f);
    // The finger stopped at y = 0.4 and the piece is beyond it. One that aimed at the finger would
    // now drift back, but a relative drag ends where the motion ends.
    EXPECT_GT(rest.y, 0.4f);
    EXPECT_EQ(Place(), rest);
}

TEST_F(DraggingTest, ASecondFingerCannotTakeOver) {
    LoadPiece();
    Drag({-2, 0}, {-2, 1});
    // The second finger presses, moves and lets go on the piece. None of this may shift the goal
    // or end the drag, so the first finger's next move still counts.
    Press({-2, 1}, 1);
    Move({-3, 2}, 1);
    Release({-3, 2}, 1);
    Move({-1, 1});
    RunSeconds(1);
    EXPECT_THAT(Place(), IsAbout({-1, 1}));
}

TEST_F(DraggingTest, LockedInMidDragItStillLetsGo) {
    LoadPiece("onDragEnd: " + Note("end"));
    Drag({-2, 0}, {-2, 1});
    piece->moveable = false;
    // The lock came while the piece was held. The release must still end the drag, or the piece
    // would hang on to a finger that is gone.
    Release({-2, 1});
    EXPECT_EQ(Tally::Take(), "end");

    piece->moveable = true;
    Drag({-2, 1}, {-3, 1});
    EXPECT_THAT(Place(), IsAbout({-3, 1}));
}

TEST_F(DraggingTest, OnlyTouchAimsOffTheFinger) {
    LoadPiece("useDragOffsetOnMobile: true, dragOffset: [0, 50]");
    Drag({-2, 0}, {-3, 0});
    // The offset is in pixels. The finger is at y = 0 in the world, so the height on screen is
    // measured from there.
    EXPECT_NEAR(OnScreen(Place()).y - OnScreen({}).y, 50, 2);
    // Changes the input type in the middle of the drag; the offset must vanish without a new
    // press.
    piece->currentInputType = RVKInputType::GAME_PAD;
    RunSeconds(1);
    EXPECT_THAT(Place(), IsAbout({-3, 0}));
}

TEST_F(DraggingTest, APieceStaysInTheFirstFreeSlotUntilPulledAway) {
    LoadPiece();
    RunSeconds(0.5f);
    EXPECT_EQ(Tally::Take(), "") << "a slot at the origin must not swallow it before any drag";

    Drag({-2, 0}, {-0.3f, 0});
    EXPECT_EQ(Tally::Take(), "filled");
    // Both slots lie at the origin, and the earlier one in the list gets the piece.
    EXPECT_FALSE(On<DropSlot>("Second")->filledDroppable);
    // A pull of 0.3 is not enough to leave the slot, so the piece settles in its middle.
    Move({0, 0.3f});
    RunSeconds(0.5f);
    EXPECT_THAT(Place(), IsNear(Vec2(0, 0)));

    Move({1.8f, 0});
    Release({1.8f, 0});
    RunSeconds(0.5f);
    // Only the first slot notes its events, so the arrival in the far one adds nothing here.
    EXPECT_EQ(Tally::Take(), "emptied");
    EXPECT_EQ(On<DropSlot>("Far")->filledDroppable, On<Droppable>("Piece"));
    EXPECT_THAT(Place(), IsNear(Vec2(2, 0)));
}

TEST_F(DraggingTest, ADroppableAloneGoesByItsOwnPlace) {
    Load(R"(
- {from: platforms/slot}
- {name: Piece, position: [0.1, 0, 3], components: {Droppable: {dropSlots: [/Slot], tweenToDrop: false, blockDropOnAwake: true}}}
)");
    const auto droppable = On<Droppable>("Piece");
    RunFrames();
    // The piece is only 0.1 from the slot, but dropping is blocked from the start.
    EXPECT_FALSE(droppable->dropSlot);
    droppable->BlockDrop(false);
    RunFrames();
    // Without a tween the piece is in place after one frame, and it keeps its own depth of 3.
    EXPECT_EQ(droppable->GetNode().Position(), engine::Vec3(0, 0, 3));
    // Nothing drags this one, so moving its node away is what frees the slot.
    droppable->GetNode().SetPosition(Vec2(0.3f, 0));
    RunFrames();
    EXPECT_FALSE(On<DropSlot>("Slot")->filledDroppable);
}

TEST_F(DraggingTest, ASlottedPlatformNeedsANewDragToComeOutOnADesktop) {
    LoadSlottedPlatform();
    Drag({-2, 0}, {-0.15f, 0});
    // At a distance of 0.15 the slot does not catch the platform yet; at 0.05, the next move, it
    // does.
    EXPECT_FALSE(slotted->dropSlot);
    Move({-0.05f, 0});
    // Still the same press, so the platform stays in its slot however far the finger goes.
    Move({1, 0});
    RunSeconds(1);
    EXPECT_THAT(Place(), IsNear(Vec2(0, 0)));

    Release({1, 0});
    Drag({0, 0}, {1, 1});
    EXPECT_FALSE(On<DragAndDropSlot>("Berth")->filledDroppable);
    EXPECT_THAT(Place(), IsAbout({1, 1}));
}

TEST_F(DraggingTest, OnAPhoneItComesOutOnceTheGuardIsOver) {
    // Set before the platform is loaded, so that it finds a phone from its first moment.
    engine::Device::Current().platform = engine::Platform::Android;
    LoadSlottedPlatform();
    Drag({-2, 0}, {0, 0}, 0);
    Move({1, 0});
    RunSeconds(0.2f);
    // The finger has already left, but for a short while the slot holds on. Afterwards the same
    // press pulls the platform out, unlike on a desktop.
    EXPECT_TRUE(slotted->dropSlot);
    RunSeconds(1);
    EXPECT_THAT(Place(), IsAbout({1, 0}));
}

}  // namespace
}  // namespace Ruvek
