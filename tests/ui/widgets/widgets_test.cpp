/*
 * Checks the round image, the ring layout, the rail of a slider and the dragging of items between
 * slots, all in one test scene. The fixture adds an event router, loads the scene and lets it lay
 * itself out, so that tests can compare places on the screen. Pictures are judged by drawn pixels
 * and by the mesh, and drags are made with a virtual mouse. Slots write what they report into a
 * shared string, which shows both the events and their order.
 */
#include "engine/input/virtual_devices.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/track_control.h"
#include "engine/ui/events/event_router.h"
#include "support/drawn_test.h"
#include "support/near.h"
#include "ui/widgets/circle_image.h"
#include "ui/widgets/item_dragger.h"
#include "ui/widgets/radial_genie_layout_group.h"

namespace Ruvek {
namespace {

using namespace engine;

class WidgetsTest : public DrawnTest {
protected:
    WidgetsTest() : DrawnTest({1280, 720}) {}

    void SetUp() override {
        DrawnTest::SetUp();
        Node::Create("Events")->Add<EventRouter>();
        Scenes::Load("widgets");
        RunFrames(2);
    }

    static Rect Place(std::string_view name) { return On<AnchoredRect>(name)->WorldRect(); }

    /// 4 by 2 pixels, of which the left half is clear.
    static Ref<Sprite> HalfClearSprite() {
        Image image(4, 2);
        // A new image starts clear, so pasting red from column 2 on leaves columns 0 and 1
        // transparent.
        image.Paste(Image(2, 2, {255, 0, 0, 255}), 2, 0);
        return Sprite::Create(Texture::Create(image));
    }

    void Grab(Vec2 point) {
        VirtualMouse::Press(point);
        RunFrames();
        // The move after the press is what turns it into a drag.
        MoveTo(point + Vec2(0, 30));
    }
    void MoveTo(Vec2 point) {
        VirtualMouse::Move(point);
        RunFrames();
    }
    void DropOn(std::string_view name) {
        // The pointer lets go 30 off the middle both ways, so an item found at the exact centre
        // later must have glided there.
        const Vec2 point = Place(name).Center() + Vec2(30);
        MoveTo(point);
        VirtualMouse::Release(point);
        RunFrames();
    }
    void LogSlots() {
        for (const std::string name : {"Shelf", "Bowl", "Bin"}) {
            // The name is captured by value, because the loop variable is gone by the time a slot
            // calls back.
            On<ItemSlot>(name)->onAdded.Listen(nullptr, [this, name](auto&) { events += "+" + name; });
            On<ItemSlot>(name)->onRemoved.Listen(nullptr, [this, name](auto&) { events += "-" + name; });
        }
    }

    std::string events;
};

TEST_F(WidgetsTest, ACircleImageLeavesOutItsCornersUnlessItHasNoSprite) {
    On<CircleImage>("First")->overrideSprite = HalfClearSprite();
    // White leaves the sprite's red untinted.
    On<CircleImage>("First")->color = kWhite;
    const Image shot = Shot();
    const auto pixel = [&](std::string_view name, Vec2 fraction) {
        const Vec2 point = Place(name).PointAt(fraction);
        return shot.At(point.x, point.y);
    };
    // Red comes from the opaque half, and the background shows through the clear one. The point
    // (0.9, 0.9) lies 0.57 from the middle, outside a circle of radius 0.5, so the background
    // shows there too. Fourth has no sprite and fills its corner.
    EXPECT_THAT(pixel("First", {0.8f, 0.5f}), Shows("#ff0000"));
    EXPECT_THAT(pixel("First", {0.2f, 0.5f}), Shows("#2c2a52"));
    EXPECT_THAT(pixel("First", {0.9f, 0.9f}), Shows("#2c2a52"));
    EXPECT_THAT(pixel("Fourth", {0.9f, 0.9f}), Shows("#8471c0"));
}

TEST_F(WidgetsTest, ACircleImageFollowsItsSpritesShapeAndAlpha) {
    CircleImage& image = *On<CircleImage>("First");
    image.sprite = HalfClearSprite();
    image.preserveAspect = true;
    image.radius = 0.5f;
    Geometry mesh;
    image.BuildMesh(mesh);
    EXPECT_EQ(mesh.vertices.Count(), 73);
    // First is 160 square. A sprite of 4 by 2 fits into that as 160 by 80, and a radius of 0.5
    // halves it to 80 by 40.
    EXPECT_THAT(mesh.Measure().Size(), IsNear(Vec3(80, 40, 0)));

    const Vec2 clear = Place("First").PointAt({0.1f, 0.5f});
    EXPECT_TRUE(image.CatchesPointer(clear, {}));
    // Until a threshold is set, clear pixels catch the pointer too. From here on alpha 0 falls
    // below 0.5, while the far corner, on the opaque half, is still caught although the mesh does
    // not reach it.
    image.eventAlphaThreshold = 0.5f;
    EXPECT_FALSE(image.CatchesPointer(clear, {}));
    EXPECT_TRUE(image.CatchesPointer(Place("First").PointAt({0.99f, 0.99f}), {}));

    // At 10 pixels to the unit the sprite is 0.4 by 0.2 units, which comes out as 40 by 20 on the
    // canvas.
    image.sprite->pixelsPerUnit = 10;
    image.SetNativeSize();
    EXPECT_THAT(image.Area().Size(), IsNear(Vec2(40, 20)));

    // Without pixels there is no alpha to compare, so the pointer is caught and an error is
    // logged.
    image.sprite->texture->Edit() = {};
    EXPECT_TRUE(image.CatchesPointer(clear, {}));
    ExpectError("cannot be read");
}

TEST_F(WidgetsTest, TheRingGoesAnticlockwiseFromBelowAndShrinksAwayFromItsFocus) {
    const Vec2 middle = Place("Ring").Center();
    // First lies straight below the middle and Second to its right, a quarter turn on. Size falls
    // from 160 at the bottom to 80 for Third, which half a turn then brings down to the bottom at
    // full size.
    EXPECT_THAT(Place("First").Center() - middle, IsNear(Vec2(0, -160)));
    EXPECT_THAT(Place("Second").Center() - middle, IsNear(Vec2(160, 0)));
    EXPECT_THAT(Place("First").Size(), IsNear(Vec2(160)));
    EXPECT_THAT(Place("Third").Size(), IsNear(Vec2(80)));

    RadialGenieLayoutGroup& ring = *On<RadialGenieLayoutGroup>("Ring");
    ring.Rotate(180);
    RunFrames();
    EXPECT_THAT(Place("Third").Center() - middle, IsNear(Vec2(0, -160)));
    EXPECT_THAT(Place("Third").Size(), IsNear(Vec2(160)));

    // An emptied ring must give a spacing and a width of 0.
    for (const char* name : {"First", "Second", "Third"}) NodeNamed(name).SetParent(NodeNamed("Widgets"));
    EXPECT_EQ(ring.finalSpacing(), 0);
    EXPECT_EQ(ring.Measure(kHorizontal)->preferred, 0);
}

TEST_F(WidgetsTest, TheRailPartsAroundTheKnobAndFadesWhileSliderAndBarAgree) {
    EXPECT_NEAR(Place("After").x - Place("Rail").x, 40, 0.01f);
    Clock::SetScale(0);
    RunSeconds(1.1f, 0.1f);
    EXPECT_EQ(On<FadeGroup>("Rail")->alpha, 0);

    int changes = 0;
    On<ValueSlider>("Slider")->onChanged.Listen(nullptr, [&](float) { ++changes; });
    On<ScrollTrack>("Bar")->SetValue(0.25f);
    // Slider and bar pass their values to each other, so exactly one change shows that the value
    // does not echo back.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(On<FadeGroup>("Rail")->alpha, 1);
    RunFrames();
    EXPECT_NEAR(Place("Before").Max().x, Place("Knob").Center().x - 20, 0.01f);
    EXPECT_NEAR(Place("After").x, Place("Knob").Center().x + 20, 0.01f);

    On<ValueSlider>("Slider")->SetValue(1);
    EXPECT_EQ(On<ScrollTrack>("Bar")->Value(), 1);
}

TEST_F(WidgetsTest, AnItemGlidesIntoAnAllowedSlotAndBackFromAnyOther) {
    LogSlots();
    Clock::SetScale(0);
    const struct {
        const char* target;
        const char* home;
        const char* events;
    } drags[] = {{"Bin", "Shelf", ""}, {"Bowl", "Bowl", "+Bowl"}, {"Bowl", "Bowl", "-Bowl+Bowl"}, {"Ring", "Bowl", ""}};
    for (const auto& drag : drags) {
        Grab(Place("Treat").Center());
        DropOn(drag.target);
        // While it glides, the item hangs under Widgets; it joins a slot only on arrival.
        EXPECT_EQ(NodeNamed("Treat").Parent()->Name(), "Widgets");
        RunSeconds(0.3f, 0.1f);
        EXPECT_EQ(NodeNamed("Treat").Parent()->Name(), drag.home);
        EXPECT_THAT(Place("Treat").Center(), IsNear(Place(drag.home).Center()));
        // Emptying the string here leaves each drag with its own events alone.
        EXPECT_EQ(std::exchange(events, ""), drag.events);
    }
}

TEST_F(WidgetsTest, ADragThatWasRefusedAtItsBeginningStaysRefused) {
    LogSlots();
    On<ItemDragger>("Treat")->dragable = false;
    Grab(Place("Treat").Center());
    // Allowing the drag halfway must not revive it: the grab was judged when it began, so Bowl
    // gets nothing.
    On<ItemDragger>("Treat")->dragable = true;
    DropOn("Bowl");
    RunSeconds(0.3f, 0.1f);
    EXPECT_THAT(Place("Treat").Center(), IsNear(Place("Shelf").Center()));
    EXPECT_EQ(events, "");
}

}  // namespace
}  // namespace Ruvek
