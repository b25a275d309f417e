/*
 * Draws small scenes on a 200 by 100 screen and compares single pixels, draw call counts and hook
 * calls with values worked out by hand. The fixture supplies a camera, squares are added around
 * it, and a shot runs the scene and returns the picture. Two helper components let a test step
 * into the drawing: one forwards hooks to functions, the other filters the finished picture
 * through a material. World positions turn into pixels as x * 10 + 100 and y * 10 + 50, which
 * explains most sample points.
 */
#include "engine/render/camera.h"
#include "engine/render/hooks.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_drawer.h"
#include "support/allocations.h"
#include "support/drawn_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Not;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Forwards hooks to functions a test can swap at run time. The functions start out as empty
// lambdas because calling an unset std::function throws, so a test sets only the ones it needs.
class DrawingProbe : public Component, public CameraHooks, public DrawHook {
public:
    static void Describe(Type<DrawingProbe>&) {}

    void OnBeforeCull(Camera&) override { beforeCull(); }
    void OnBeforeDraw(Camera&) override { beforeDraw(); }
    void OnAfterDraw(Camera&) override { afterDraw(); }

    std::function<void()> beforeCull = [] {};
    std::function<void()> beforeDraw = [] {};
    std::function<void()> afterDraw = [] {};
};
RUVEK_REGISTER(DrawingProbe);

class TintingEffect : public Component, public ImageEffect {
public:
    static void Describe(Type<TintingEffect>&) {}

    void OnImage(RenderTexture& source, const Ref<RenderTexture>& destination) override {
        // The effect has to fill the destination itself, and the material must be set before the
        // first frame because it is passed on as it is.
        Drawing::Blit(source, destination, material);
    }

    Ref<Material> material;
};
RUVEK_REGISTER(TintingEffect);

/// The screen shows x from -10 to 10 and y from -5 to 5, ten pixels to the unit.
class DrawingTest : public DrawnTest {
protected:
    void SetUp() override {
        DrawnTest::SetUp();
        camera = AddCamera();
    }

    static Ref<Camera> AddCamera() {
        const Ref<Node> node = Node::Create("Camera");
        // Squares lie at z = 0 unless placed elsewhere, so they are 10 units in front of the
        // camera.
        node->SetPosition(Vec3(0, 0, -10));
        return node->Add<Camera>();
    }

    // The quad is centred on the node, so the default size of 2 covers 20 by 20 pixels around its
    // position.
    static Ref<MeshDrawer> AddSquare(Color color, Vec3 position = {}, float size = 2) {
        const Ref<Node> node = Node::Create("Square");
        node->SetPosition(position);
        const Ref<MeshDrawer> drawer = node->Add<MeshDrawer>();
        drawer->OwnMesh().Edit().AddQuad(Rect::FromCenter({}, Vec2(size)));
        drawer->color = color;
        return drawer;
    }

    // Pixel (100, 50) is the world's origin. A new shot is taken at each call, so changes made
    // between two calls show.
    Color32 Middle() { return Shot().At(100, 50); }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, DrawsASceneFromContent) {
    // The fixture's camera would draw as well, so it is switched off and the loaded one makes the
    // picture alone.
    camera->SetEnabled(false);
    Load(R"(
- name: Eye
  position: [0, 0, -10]
  components:
    Camera: {background: "#0000ff", layers: {except: [30]}}
- name: Mirrored gradient
  position: [-5, 0]
  scale: [-1, 1, 1]
  components:
    MeshDrawer:
      mesh: {asset: Mesh, quad: [8, 4], colors: ["#ff0000", "#ff0000", "#00ff00", "#00ff00"]}
- name: Glass
  position: [5, 2]
  components:
    MeshDrawer:
      mesh: {asset: Mesh, quad: [2, 2]}
      material: {asset: Material, shader: Ruvek/Color, values: {_Color: "#ffffff80"}}
- name: Masked out
  layer: 30
  components:
    MeshDrawer: {mesh: {asset: Mesh, quad: [40, 40]}, sortingOrder: 1}
)");
    const Image shot = Shot();
    // The quad reaches from x = -9 to -1, which is pixels 10 to 89. Its first two corners are red
    // and would lie on the left, but the scale of -1 swaps the sides. That scale also reverses the
    // winding, and the quad must still show.
    EXPECT_THAT(shot.At(10, 50), Shows("#00ff00"));
    EXPECT_THAT(shot.At(89, 50), Shows("#ff0000"));
    // White at alpha 0x80 over blue gives about half red and green and full blue. The next point
    // mirrors this one about the middle row, so a picture drawn upside down would fail both.
    EXPECT_THAT(shot.At(150, 70), Shows("#8080ff"));
    EXPECT_THAT(shot.At(150, 30), Shows("#0000ff"));
}

TEST_F(DrawingTest, SortsByLayerThenOrderThenDistanceThenCreation) {
    const auto red = AddSquare(kRed);
    const auto green = AddSquare(kGreen);
    // Switching a drawer off and on must not make it count as newer: green, created later, stays
    // on top.
    red->SetEnabled(false);
    red->SetEnabled(true);
    EXPECT_THAT(Middle(), Shows("#00ff00"));
    // From here each change favours the other square by a stronger rule: red is nearer at distance
    // 9 against 10, then green wins by order, then red by layer.
    red->GetNode().SetPosition(Vec3(0, 0, -1));
    EXPECT_THAT(Middle(), Shows("#ff0000"));
    green->sortingOrder = 1;
    EXPECT_THAT(Middle(), Shows("#00ff00"));
    red->sortingLayer = 1;
    EXPECT_THAT(Middle(), Shows("#ff0000"));
    DestroyNow(red);
    EXPECT_THAT(Middle(), Shows("#00ff00"));
}

TEST_F(DrawingTest, BatchesOneMaterialCullsTheRestAndAllocatesNothing) {
    for (int i = 0; i < 20; ++i) AddSquare(i % 2 ? kRed : kGreen, {i - 10, 0, 0});
    const auto other = AddSquare(kBlue);
    // The blue square is created last and so drawn last. It adds one call of its own without
    // splitting the twenty others, which makes two calls.
    other->material = Material::Create("Glow");
    // Two frames run before counting, so that storage which grows on first use has settled.
    RunFrames(2);
    EXPECT_EQ(Drawing::DrawCallCount(), 2);

    const std::size_t allocations = AllocationCount();
    RunFrames(3);
    EXPECT_EQ(AllocationCount(), allocations);

    // With a half size of 1, the square's nearest edge is at x = 10.5 or y = -5.5, just outside
    // the view. The other two places are behind the camera at z = -10 and 1010 units in front of
    // it.
    for (const Vec3& hidden : {Vec3(11.5f, 0, 0), Vec3(0, -6.5f, 0), Vec3(0, 0, -11), Vec3(0, 0, 1000)}) {
        other->GetNode().SetPosition(hidden);
        RunFrames();
        EXPECT_EQ(Drawing::DrawCallCount(), 1);
    }
}

TEST_F(DrawingTest, ALargeOpaqueShapeSkipsBlendingAndLooksTheSame) {
    // The default shader, but without the promise that lets opaque runs go unblended.
    WriteFile("shaders/Blended.glsl", R"(uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1);
vec4 Shade() { return color * _Color * Sample(_MainTex, uv); }
)");
    // Blue lies under the big opaque red square and green on top of it. The opaque one in the
    // middle splits the run into three draw calls.
    const std::array squares{AddSquare({0, 0, 1, 0.5f}, {}, 4), AddSquare(kRed, {}, 18),
                             AddSquare({0, 1, 0, 0.5f}, {2, 0, 0}, 4)};
    for (int i = 0; i < 3; ++i) squares[i]->sortingOrder = i;
    const Image solid = Shot();
    EXPECT_EQ(Drawing::DrawCallCount(), 3);
    EXPECT_THAT(solid.At(90, 50), Shows("#ff0000"));
    // Pixel 110 is x = 1, inside the green square that starts at x = 0: half green over red gives
    // #808000.
    EXPECT_THAT(solid.At(110, 50), Shows("#808000"));

    const Ref<Material> blended = Material::Create("Blended");
    for (const auto& square : squares) square->material = blended;
    const Image reference = Shot();
    EXPECT_EQ(Drawing::DrawCallCount(), 1);
    // The second picture is drawn in one call with blending throughout. Equality of every pixel
    // shows that skipping the blending changes the cost and not the look.
    EXPECT_TRUE(std::ranges::equal(solid.Pixels(), reference.Pixels()));
}

TEST_F(DrawingTest, CamerasDrawByDepthAndClearOnlyWhenAsked) {
    AddSquare(kRed);
    const auto other = AddCamera();
    // With no layers this camera sees no square, so whatever it changes in the picture comes from
    // its clearing. At equal depth the camera created later draws later and wipes the red away.
    other->layers = {};
    other->background = kBlue;
    EXPECT_THAT(Middle(), Shows("#0000ff"));

    other->depth = -1;
    // Now the blue camera goes first, and the main one clears depth alone, which keeps the blue
    // around its square.
    camera->clear = ClearMode::Depth;
    const Image shot = Shot();
    EXPECT_THAT(shot.At(100, 50), Shows("#ff0000"));
    EXPECT_THAT(shot.At(0, 0), Shows("#0000ff"));
}

TEST_F(DrawingTest, ConversionsAgreeWithThePicture) {
    camera->GetNode().SetPosition(Vec3(3, 1, -10));
    camera->GetNode().SetAngle(30);
    // The scale of the camera's node must not leak into the conversions, and a value other than 1
    // would show it.
    camera->GetNode().SetLocalScale(Vec3(2));
    const Vec3 place(6, 4, 5);
    AddSquare(kRed, place, 1);
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreen(place);
        // The z of a screen point is the depth along the view, 5 - (-10) = 15, and not the
        // straight distance, which is about 15.6 here.
        EXPECT_NEAR(screen.z, 15, 1e-4);
        EXPECT_THAT(Shot().At(screen.x, screen.y), Shows("#ff0000"));
        EXPECT_LT(Distance(camera->ScreenToWorld(screen), place), 1e-4);
        // The direction is compared from the ray's own origin, since in an orthographic view that
        // origin changes with the pixel.
        const ViewRay ray = camera->ScreenToRay(Vec2(screen));
        EXPECT_LT(AngleBetween(ray.direction, place - ray.origin), 0.01);
    }
}

TEST_F(DrawingTest, SubMeshesTakeTheirOwnMaterialsAndABadIndexCostsOnlyItsDrawer) {
    const auto drawer = AddSquare(kWhite);
    drawer->mesh->Edit().BeginPart();
    drawer->mesh->Edit().AddQuad({4, -1, 2, 2});
    drawer->partMaterials = {Material::Create(), Material::Create()};
    drawer->partMaterials[0]->SetMainColor(kRed);
    drawer->partMaterials[1]->SetMainColor(kGreen);
    // The square has vertices 0 to 3, so index 4 is out of range. Created last, it would cover the
    // red centre if it were drawn.
    AddSquare(kBlue)->mesh->Edit().AddTriangle(0, 1, 4);

    const Image shot = Shot();
    EXPECT_THAT(shot.At(100, 50), Shows("#ff0000"));
    EXPECT_THAT(shot.At(150, 50), Shows("#00ff00"));
    EXPECT_EQ(ExpectError("three indices"), 1);
}

TEST_F(DrawingTest, SpritesShowTheirAreaUprightAndFollowEdits) {
    Image image(40, 20, ToColor32(kRed));
    image.Paste(Image(20, 10, ToColor32(kGreen)), 20, 10);
    const auto sprite = Sprite::Create(Texture::Create(image));
    sprite->area = Rect{20, 0, 20, 20};
    sprite->pivot = {0, 0};
    // The area of 20 by 20 texels becomes 2 by 2 units. With the pivot in its lower left corner it
    // covers pixels 100 to 119 across and 50 to 69 up.
    sprite->pixelsPerUnit = 10;
    Node::Create("Sprite")->Add<SpriteDrawer>()->sprite = sprite;

    const Image shot = Shot();
    EXPECT_THAT(shot.At(105, 55), Shows("#ff0000"));
    EXPECT_THAT(shot.At(105, 65), Shows("#00ff00"));
    // The left half of the image is outside the area and must not show beside the sprite.
    EXPECT_THAT(shot.At(95, 55), Shows("#000000"));
    sprite->texture->Edit().Paste(Image(40, 20, ToColor32(kBlue)), 0, 0);
    EXPECT_THAT(Shot().At(105, 55), Shows("#0000ff"));
}

TEST_F(DrawingTest, ATextureOffsetWrapsOnlyOnATiledMaterial) {
    Image image(8, 1, ToColor32(kRed));
    image.Paste(Image(4, 1, ToColor32(kGreen)), 4, 0);
    const auto material = AddSquare(kWhite, {}, 8)->material = Material::Create();
    material->SetMainTexture(Texture::Create(image));
    // The middle of the square reads at 0.5 + 0.75 = 1.25. Clamped, that is the green right end;
    // wrapped, it is 0.25, in the red half.
    material->SetTextureOffset("_MainTex", {0.75f, 0});
    EXPECT_THAT(Middle(), Shows("#00ff00"));
    material->tiled = true;
    EXPECT_THAT(Middle(), Shows("#ff0000"));
}

TEST_F(DrawingTest, HooksRunInOrderWithOrWithoutDrawing) {
    for (const Display display : {Display::Offscreen, Display::None}) {
        options.window.display = display;
        // The display option takes effect on a restart, after which the pass builds its scene
        // anew.
        Restart();
        std::vector<std::string> calls;
        const auto onCamera = AddCamera()->GetNode().Add<DrawingProbe>();
        onCamera->beforeCull = [&] { calls.push_back("cull"); };
        onCamera->afterDraw = [&] { calls.push_back("after"); };
        // At x = 50 the square is culled, so its hook must stay silent.
        AddSquare(kRed, {50, 0, 0})->GetNode().Add<DrawingProbe>()->beforeDraw = [&] { calls.push_back("off screen"); };

        const auto empty = Node::Create("Empty")->Add<MeshDrawer>();
        // A drawer with an empty mesh still gets its hook, and what the hook adds is drawn in that
        // same frame.
        empty->GetNode().Add<DrawingProbe>()->beforeDraw = [&] {
            calls.push_back("draw");
            empty->OwnMesh().Edit().AddQuad({-1, -1, 2, 2});
        };
        EXPECT_THAT(Middle(), Shows(display == Display::None ? "#000000" : "#ffffff"));
        EXPECT_THAT(calls, ElementsAre("cull", "draw", "after"));
    }
}

TEST_F(DrawingTest, AHookMayDestroyWhatIsBeingDrawn) {
    const auto doomed = AddSquare(kRed);
    // The doomed square was created first and would be drawn first, yet the hook of a later square
    // can still keep it out of the picture.
    AddSquare(kGreen, {5, 0, 0})->GetNode().Add<DrawingProbe>()->beforeDraw = [&] { DestroyNow(doomed->GetNode()); };
    const auto laterCamera = AddCamera();
    camera->GetNode().Add<DrawingProbe>()->afterDraw = [&] { DestroyNow(laterCamera); };
    const Image shot = Shot();
    EXPECT_THAT(shot.At(100, 50), Shows("#000000"));
    EXPECT_THAT(shot.At(150, 50), Shows("#00ff00"));
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureThatCanBeBlurredAndShown) {
    AddSquare(kWhite, {5, 5, 0}, 10);
    const auto picture = RenderTexture::Create(100, 50, 4);
    const auto scratch = RenderTexture::Create(100, 50);
    const auto blur = Material::Create("Filters/GaussianBlur");
    blur->SetNumber("_Radius", 0.1f);
    const auto probe = camera->GetNode().Add<DrawingProbe>();
    // The target is set before culling and taken back after drawing, so the camera fills the
    // texture and the screen stays black.
    probe->beforeCull = [&] { camera->target = picture; };
    probe->afterDraw = [&] { camera->target = nullptr; };

    EXPECT_THAT(Shot().At(150, 75), Shows("#000000"));
    EXPECT_THAT(picture->Pixels().At(75, 40), Shows("#ffffff"));
    // Each pass reads one texture and writes the other, because a texture cannot be read reliably
    // while it is being drawn into.
    Drawing::Blit(*picture, scratch, blur, 0);
    Drawing::Blit(*scratch, picture, blur, 1);
    Drawing::Blit(*picture, {});
    // Capture reads the screen as the blit left it; another shot would run a frame and lose it.
    const Image shot = Drawing::Capture();
    EXPECT_THAT(shot.At(150, 75), Shows("#ffffff"));
    EXPECT_THAT(shot.At(90, 75), Shows("#404040"));
    // The two passes multiply. Beside one edge a quarter of the white remains (#404040);
    // diagonally off the corner it is 0.25 * 0.25 = 0.0625, or 16 of 255 (#101010).
    EXPECT_THAT(shot.At(90, 45), Shows("#101010"));
    EXPECT_THROW(Drawing::Blit(*picture, scratch, blur, 2), std::out_of_range);
}

TEST_F(DrawingTest, ImageEffectsChainOverThePictureAndItsImmediateShapes) {
    camera->background = kWhite;
    // A height of 2.05 is pixel 70.5, the centre of row 70, so the thin line surely hits the row
    // sampled below.
    const std::array<Vec3, 2> line{{{-10, 2.05f, 0}, {10, 2.05f, 0}}};
    const std::array<Vec3, 3> triangle{{{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}};
    camera->GetNode().Add<DrawingProbe>()->afterDraw = [&] {
        Drawing::DrawLines(line, kRed);
        Drawing::DrawTriangles(triangle, kGreen);
    };
    for (const Color& tint : {Color{0.5f, 1, 1, 0.5f}, Color{1, 0.25f, 1, 0.5f}}) {
        const auto material = camera->GetNode().Add<TintingEffect>()->material = Material::Create("Ruvek/Menu");
        material->SetMainColor(tint);
    }
    const Image shot = Shot();
    // White times both tints is (0.5, 0.25, 1). The tints' alpha of 0.5 does not darken the
    // result, so an effect replaces the picture rather than blending over it.
    EXPECT_THAT(shot.At(0, 0), Shows("#8040ff"));
    EXPECT_THAT(shot.At(50, 70), Shows("#800000"));
    EXPECT_THAT(shot.At(100, 50), Shows("#004000"));
}

TEST_F(DrawingTest, MultisamplingSoftensAnEdge) {
    // The right edge is at x = 1.05, or 110.5 in pixels, and cuts pixel 110 in half.
    AddSquare(kWhite, {0.05f, 0, 0});
    const auto isHard = testing::AnyOf(Shows("#000000"), Shows("#ffffff"));
    EXPECT_THAT(Shot().At(110, 50), isHard);
    Drawing::SetSamples(8);
    EXPECT_THAT(Shot().At(110, 50), Not(isHard));
}

TEST_F(DrawingTest, CapturesFollowTheScreenSizeAndMayReachBeyondIt) {
    camera->background = kBlue.WithAlpha(0);
    Window::Resize({300, 240});
    EXPECT_THAT(Shot().At(299, 239), Shows("#0000ff"));
    // The rectangle starts at (290, -5), so its pixel (9, 5) is the last screen column in the
    // bottom row. One step right or down leaves the screen and reads black.
    const Image corner = Drawing::Capture({290, -5, 20, 10});
    EXPECT_THAT(corner.At(9, 5), Shows("#0000ff"));
    EXPECT_THAT(corner.At(10, 5), Shows("#000000"));
    EXPECT_THAT(corner.At(9, 4), Shows("#000000"));
}

}  // namespace
}  // namespace engine
