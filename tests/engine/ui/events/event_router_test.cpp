/*
 * Checks which node hears which pointer, drag, wheel and selection event, and in what order.
 * Strips of the screen stand in for real visuals, and the ear components on them append
 * "Name.event" to one shared log. NextFrame runs a frame, then hands out the log and empties it,
 * so an expected string holds what was noted since the last call, in the order in which it
 * happened. Input sent between two calls is handled together in one frame.
 */
#include "engine/ui/events/event_router.h"

#include "engine/input/virtual_devices.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/ui/events/ray_caster.h"
#include "support/allocations.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

Static<std::string> heard;

/// A strip of the screen, 100 pixels wide, that starts at its node's x.
struct StripCaster : RayCaster {
    static void Describe(Type<StripCaster>&) {}

    // Looks at x alone and leaves out the far edge, so strips at 0 and 100 do not overlap. Without
    // a Camera on its node, EventCamera is null and the strip counts as an overlay.
    void Raycast(Pointer& pointer, List<PointerHit>& hits) override {
        const float along = pointer.position.x - GetNode().Position().x;
        if (along >= 0 && along < 100) hits.push_back({GetNode(), this, 0, order, depth});
    }
    Ref<Camera> EventCamera() const override { return Get<Camera>(); }

    int order = 0;
    int depth = 0;
};

struct Ear : Component {
    void Note(std::string_view event) { *heard += fmt::format("{}{}.{}", heard->empty() ? "" : " ", Name(), event); }
};

struct PressEar : Ear, PressHandler, ClickHandler {
    static void Describe(Type<PressEar>&) {}

    void OnPointerDown(const Pointer& pointer) override {
        // Refers to the router's own pointer, so a test can see later changes to it. This and the
        // note must come before DestroyNow, which takes this component away with its node.
        kept = pointer;
        Note(fmt::format("down{}", pointer.id));
        if (destroysItself) DestroyNow(GetNode());
    }
    void OnPointerUp(const Pointer&) override { Note("up"); }
    void OnPointerClick(const Pointer&) override { Note("click"); }

    Ref<const Pointer> kept;
    bool destroysItself = false;
};

struct HoverEar : Ear, HoverHandler {
    static void Describe(Type<HoverEar>&) {}

    void OnPointerEnter(const Pointer&) override { Note("enter"); }
    void OnPointerExit(const Pointer&) override { Note("exit"); }
};

struct DragEar : Ear, DragHandler, DropHandler, WheelHandler {
    static void Describe(Type<DragEar>&) {}

    void OnBeginDrag(const Pointer&) override { Note("begin"); }
    void OnDrag(const Pointer& pointer) override { Note(fmt::format("drag{:+.0f}", pointer.delta.x)); }
    void OnEndDrag(const Pointer&) override { Note("end"); }
    void OnDrop(const Pointer& pointer) override { Note("drop" + pointer.dragged->Name()); }
    void OnWheel(const Pointer& pointer) override { Note(fmt::format("wheel{:+.0f}", pointer.wheel.y)); }
};

struct SelectionEar : Ear, SelectionHandler {
    static void Describe(Type<SelectionEar>&) {}

    void OnSelect() override { Note("select"); }
    void OnDeselect() override { Note("deselect"); }
    void OnNavigate(Heading heading) override { Note(heading == Heading::Down ? "down" : "elsewhere"); }
    void OnSubmit() override { Note("submit"); }
    void OnCancel() override { Note("cancel"); }
};

class EventRouterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        router = Node::Create("Router")->Add<EventRouter>();
        Clock::SetScale(0);
    }

    template <class... Ears>
    static Ref<Node> Strip(std::string name, float x, const Ref<Node>& parent = {}) {
        const Ref<Node> node = Node::Create(std::move(name), parent);
        // Set after the parent is known and read back by the caster as a world position, so x is a
        // place on the screen even for a nested strip.
        node->SetPosition(Vec2(x, 0));
        node->Add<StripCaster>();
        (node->Add<Ears>(), ...);
        return node;
    }

    std::string NextFrame() {
        RunFrames();
        return std::exchange(*heard, {});
    }

    Ref<EventRouter> router;
};

TEST_F(EventRouterTest, ATapWithinOneFrameClimbsToTheNearestHandler) {
    const Ref<Node> outer = Strip<PressEar>("Outer", 500);
    const Ref<Node> middle = Strip<PressEar, HoverEar>("Middle", 300, outer);
    Strip<PressEar, HoverEar>("Inner", 0, middle)->Get<PressEar>()->SetEnabled(false);

    VirtualTouchScreen::Press({50, 50});
    VirtualTouchScreen::Release({50, 50});
    // Inner is hit, but its PressEar is disabled, so the press climbs to Middle and stops before
    // Outer. Hovering is different: Inner and its parent Middle both hear it. The exits come in
    // the same frame because a lifted finger points at nothing.
    EXPECT_EQ(NextFrame(), "Inner.enter Middle.enter Middle.down0 Middle.up Middle.click Inner.exit Middle.exit");

    VirtualMouse::Press({350, 50}, MouseButton::Middle);
    VirtualMouse::Release({350, 50}, MouseButton::Middle);
    EXPECT_EQ(NextFrame(), "Middle.down-3 Middle.up Middle.click");
}

TEST_F(EventRouterTest, TheReleaseGoesToWhatWasPressedWhileHoverMovesOn) {
    const Ref<Node> a = Strip<PressEar, HoverEar>("A", 0);
    Strip<PressEar, HoverEar>("B", 100);

    VirtualMouse::Press({50, 50});
    EXPECT_EQ(NextFrame(), "A.enter A.down-1");
    VirtualMouse::Move({150, 50});
    EXPECT_EQ(NextFrame(), "A.exit B.enter");
    // The reference kept at the press shows the new position, so it is the same pointer object and
    // not a snapshot.
    EXPECT_EQ(a->Get<PressEar>()->kept->position, Vec2(150, 50));
    // Released over B, so A hears the end of its press but no click.
    VirtualMouse::Release({150, 50});
    EXPECT_EQ(NextFrame(), "A.up");

    // The mouse rests at 150 while B moves away to 400, so hover has to be worked out anew even
    // when the pointer is still.
    NodeNamed("B").SetPosition(Vec2(400, 0));
    EXPECT_EQ(NextFrame(), "B.exit");
}

TEST_F(EventRouterTest, ADragStartsPastTheThresholdAndDropsBeforeItEnds) {
    Strip<DragEar>("Item", 0);
    Strip<DragEar>("Slot", 100);

    VirtualMouse::Press({50, 50});
    VirtualMouse::Move({54, 50});
    EXPECT_EQ(NextFrame(), "");
    VirtualMouse::Move({55, 50});
    // 4 pixels from the press were too few to start a drag; 7 are enough. The two moves of this
    // frame make a single drag of 57 - 54 = 3, measured from the last frame and not from the
    // press.
    VirtualMouse::Move({57, 50});
    EXPECT_EQ(NextFrame(), "Item.begin Item.drag+3");
    EXPECT_EQ(NextFrame(), "");
    VirtualMouse::Release({157, 50});
    VirtualMouse::TurnWheel({0, -2});
    EXPECT_EQ(NextFrame(), "Item.drag+100 Slot.dropItem Item.end Slot.wheel-2");
}

TEST_F(EventRouterTest, DraggingAListByItsButtonDoesNotClickIt) {
    Strip<PressEar>("Button", 0, Strip<DragEar>("List", 500));

    VirtualTouchScreen::Press({10, 50});
    VirtualTouchScreen::Release({60, 50});
    // The press is over Button, but the drag climbs to List, which takes it over: Button gets its
    // up early, and no click although the finger is lifted over it. The drop climbs the same way
    // and reaches List itself.
    EXPECT_EQ(NextFrame(), "Button.down0 List.begin Button.up List.drag+50 List.dropList List.end");
}

TEST_F(EventRouterTest, FingersAreApartAndSurviveTheDeathOfWhatTheyPressed) {
    Strip<PressEar, DragEar>("Bubble", 0)->Get<PressEar>()->destroysItself = true;
    Strip<PressEar>("B", 100);

    VirtualTouchScreen::Press({50, 50}, 0);
    VirtualTouchScreen::Press({150, 50}, 1);
    EXPECT_EQ(NextFrame(), "Bubble.down0 B.down1");
    // Finger 0 pressed Bubble, which is gone, so B hears nothing although the finger is lifted
    // over it. Finger 1 still holds its own press and clicks B.
    VirtualTouchScreen::Release({150, 50}, 0);
    EXPECT_EQ(NextFrame(), "");
    VirtualTouchScreen::Release({150, 50}, 1);
    EXPECT_EQ(NextFrame(), "B.up B.click");
}

TEST_F(EventRouterTest, OverlaysThenCamerasThenSortingDecideTheHit) {
    const struct {
        const char* name;
        std::optional<float> cameraDepth;
        int order, depth;
    } backToFront[] = {
        {"Low camera", -2, 9, 9}, {"High camera", -1, 0, 0}, {"Deeper", -1, 0, 5},
        {"Ordered", -1, 1, 0},    {"Overlay", {}, -9, 0},
    };
    for (const auto& layer : backToFront) {
        const Ref<Node> node = Strip<>(layer.name, 0);
        node->Get<StripCaster>()->order = layer.order;
        node->Get<StripCaster>()->depth = layer.depth;
        if (layer.cameraDepth) node->Add<Camera>()->depth = *layer.cameraDepth;
        EXPECT_EQ(RayCaster::Pick({50, 50}).node, node) << layer.name;
    }
    On<StripCaster>("Overlay")->SetEnabled(false);
    EXPECT_EQ(RayCaster::Pick({50, 50}).node->Name(), "Ordered");
}

TEST_F(EventRouterTest, TheCursorIsAPointerUntilItIsNoLongerRenewed) {
    Strip<PressEar, HoverEar>("A", 0);
    VirtualPad pad;

    EventRouter::PointCursorAt({50, 50});
    pad.Press("x");
    pad.Release("x");
    EXPECT_EQ(NextFrame(), "A.enter A.down-4 A.up A.click");
    // The cursor lasts for a frame unless renewed. Renewed here, it stays over A and causes no
    // second enter; in the frame after, it is gone, which ends the press without a click.
    EventRouter::PointCursorAt({50, 50});
    pad.Press("x");
    EXPECT_EQ(NextFrame(), "A.down-4");
    EXPECT_EQ(NextFrame(), "A.up A.exit");
}

TEST_F(EventRouterTest, TheSelectionHearsTheActionsAndAHeldDirectionRepeats) {
    router->firstSelected = Strip<SelectionEar>("First", 0);
    const Ref<Node> second = Strip<SelectionEar>("Second", 100);
    EXPECT_EQ(NextFrame(), "First.select");
    router->Select(second);
    // Selecting what is already selected must add no second pair of deselect and select.
    router->Select(second);
    VirtualKeyboard::Press("Return");
    VirtualKeyboard::Press("Escape");
    EXPECT_EQ(NextFrame(), "First.deselect Second.select Second.submit Second.cancel");

    VirtualKeyboard::Press("Down");
    // A held key moves once at first and then waits: one event after 0.45 seconds, two more in the
    // next 0.2. Game time stands still, so the repeat does not depend on it.
    RunSeconds(0.45f);
    EXPECT_EQ(NextFrame(), "Second.down");
    RunSeconds(0.2f);
    EXPECT_EQ(NextFrame(), "Second.down Second.down");

    // With its selection inactive, the router falls back to firstSelected. The Left of that same
    // frame is used up by this, as First hears no move.
    second->SetActive(false);
    VirtualKeyboard::Release("Down");
    VirtualKeyboard::Press("Left");
    EXPECT_EQ(NextFrame(), "First.select");
}

TEST_F(EventRouterTest, AnActionRenamedWhileLiveIsReadFromTheNextFrame) {
    router->firstSelected = Strip<SelectionEar>("First", 0);
    EXPECT_EQ(NextFrame(), "First.select");
    // As a content event would, after the router has read its actions.
    const Value back = Value::From(std::string("Back"));
    ASSERT_TRUE(router->GetNode().SendValues("submitAction", {&back, 1}));
    VirtualKeyboard::Press("Escape");
    // Escape now triggers both actions, since submit has taken the name "Back", and Return no
    // longer submits.
    EXPECT_EQ(NextFrame(), "First.submit First.cancel");
    VirtualKeyboard::Release("Escape");
    VirtualKeyboard::Press("Return");
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(EventRouterTest, ASteadyFrameAllocatesNothing) {
    Strip<PressEar, HoverEar>("A", 0);
    VirtualMouse::Press({10, 50});
    VirtualTouchScreen::Press({20, 50});
    RunFrames(2);
    const auto before = AllocationCount();
    // Stays inside A, so no ear writes to the log, which could itself allocate and spoil the
    // count.
    VirtualMouse::Move({30, 50});
    RunFrames(2);
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
