/*
 * Draws small pictures of the stage and checks the effects laid over them, such as the iris,
 * letterbox, blur, bark and parallax. A test usually keeps a plain Shot, starts an effect through
 * CameraController or a component, and counts the changed pixels with Difference. The clock is
 * often stopped so that nothing else moves, which also shows which effects run on without game
 * time. Callbacks leave words in Tally, and Take returns them in order and clears them.
 */
#include "core/startup/quality_settings_manager.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/clock.h"
#include "hero/camera/bark_trigger.h"
#include "hero/camera/black_cam.h"
#include "hero/camera/blur_trigger.h"
#include "hero/camera/camera_render_texture.h"
#include "hero/camera/deform_view_controller.h"
#include "hero/camera/masks/cinema_mask.h"
#include "hero/camera/masks/circle_mask.h"
#include "hero/camera/masks/circle_mask_ui.h"
#include "hero/camera/stage_test.h"

namespace Ruvek {
namespace {

using engine::Image;
using engine::Vec2;
using testing::Not;

// Not divisible by four, so the blur test also sees how a quarter of it is rounded.
constexpr int kWidth = 322;
constexpr int kHeight = 180;

const auto kIsBlack = Shows("#000000");

/// How many pixels differ visibly.
int Difference(const Image& a, const Image& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const engine::Color32 p = a.Pixels()[i];
        const engine::Color32 q = b.Pixels()[i];
        // The three channels are added up and alpha is left out: 8 off in each makes 24 and does
        // not count, 9, 8 and 8 do. The loop follows a, so b must have at least as many pixels.
        count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
    }
    return count;
}

bool IsAllBlack(const Image& image) {
    return Difference(image, Image(image.Width(), image.Height(), {0, 0, 0, 255})) == 0;
}

class ScreenEffectsTest : public OnStage<DrawnTest> {
protected:
    ScreenEffectsTest() : OnStage(engine::Resolution{kWidth, kHeight}) {}

    static void Postprocess(bool on) {
        QualitySettingsManager::SetQuality(QualityState::CUSTOM);
        QualitySettingsManager::SetPostprocess(on);
    }
    static CameraController::Callback Note(std::string word) {
        // The word is copied into the callback, which may run long after Note has returned.
        return [word] { Tally::Note(word); };
    }
    // Takes a new picture on each call. The point must lie in the main camera's view, as the
    // coordinates are not clamped.
    engine::Color32 PixelAt(Vec2 worldPoint) {
        const Image picture = Shot();
        const engine::Vec3 screen = rig->camera()->WorldToScreen({worldPoint, 0});
        return picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
};

TEST_F(ScreenEffectsTest, TheIrisClosesOnItsTargetAndOpensAgainWhileTimeIsFrozen) {
    LoadStage();
    engine::Clock::SetScale(0);
    const Image open = Shot();
    const auto target = Load("{name: Sight, position: [3, 1.5]}");

    CameraController::ShowTransition(true, 1, target, Note("cut"));
    // Replaces the iris just begun, whose callback must then never run: only "shut" is noted.
    CameraController::ShowTransition(true, 1, target, Note("shut"));
    RunSeconds(0.8f);
    // At 0.8 of a second a small circle around the target is still open, while a point two units
    // to its left is already black.
    EXPECT_THAT(PixelAt({3, 1.5f}), Not(kIsBlack));
    EXPECT_THAT(PixelAt({1, 1.5f}), kIsBlack);
    RunSeconds(0.3f);
    EXPECT_EQ(Tally::Take(), "shut");
    EXPECT_TRUE(IsAllBlack(Shot()));

    CameraController::ShowTransition(false, 0.5f, target, Note("open"));
    // Opening starts from fully closed at once, before any frame has run.
    EXPECT_EQ(rig->circleMaskController->radius(), 0);
    RunSeconds(0.6f);
    EXPECT_EQ(Tally::Take(), "open");
    EXPECT_EQ(Difference(Shot(), open), 0);
}

TEST_F(ScreenEffectsTest, EachKindOfIrisHasItsOwnCurve) {
    // Constant curves make the radius the same whenever it is read. A closing iris with curve 1 is
    // at 0; with 0.5 it is at the diagonal over the height, halved: 368.9 / 180 / 2, about 1.02.
    LoadStage("[{name: Camera, components: {CameraController: {transitionCurve: 0.5, deathTransitionCurve: 1}}}]");
    const auto radiusOf = [&](TransitionType type) {
        CameraController::ShowTransition(true, 1, {}, {}, type);
        RunFrames(2);
        return rig->circleMaskController->radius();
    };
    EXPECT_EQ(radiusOf(TransitionType::DEATH), 0);
    EXPECT_NEAR(radiusOf(TransitionType::DEFAULT), engine::Length(Vec2(kWidth, kHeight)) / kHeight / 2, 0.001f);
}

TEST_F(ScreenEffectsTest, TheBlackCoverLastsUntilTheNextIris) {
    LoadStage();
    // Has no effect while there is no cover yet; Create makes one that hides the picture.
    BlackCam::SetVisible(true);
    EXPECT_FALSE(BlackCam::visible());
    BlackCam::Create();
    EXPECT_TRUE(IsAllBlack(Shot()));
    CameraController::ShowTransition(true, 1, {});
    // The iris takes a second to close, so the stage shows again as soon as the cover is gone.
    EXPECT_FALSE(IsAllBlack(Shot()));
}

TEST_F(ScreenEffectsTest, TheLetterboxCoversFifteenPercentAtEachEdge) {
    LoadStage();
    CameraController::ShowCinematic(true, 0.5f, Note("in"));
    RunFrames(15);
    EXPECT_NEAR(rig->cinemaMaskController->progress(), 0.5f, 0.06f);
    RunSeconds(0.3f);
    const Image barred = Shot();
    // Fifteen percent of 180 is 27 rows, so 0 to 26 and 153 to 179 are black. Rows 27 and 152,
    // right at the edges, are left unchecked.
    for (const int y : {0, 26, 153, 179}) EXPECT_THAT(barred.At(0, y), kIsBlack) << y;
    for (const int y : {28, 151}) EXPECT_THAT(barred.At(0, y), Not(kIsBlack)) << y;

    CameraController::ShowCinematic(false, 0.5f, Note("out"));
    RunSeconds(0.6f);
    EXPECT_THAT(Shot().At(0, 0), Not(kIsBlack));
    EXPECT_EQ(Tally::Take(), "in out");
}

TEST_F(ScreenEffectsTest, PostprocessingKeepsEveryCamerasPictureThroughChangesOfSettingsAndSize) {
    LoadStage();
    engine::Clock::SetScale(0);
    const Image plain = Shot();
    Postprocess(true);
    EXPECT_EQ(Difference(Shot(), plain), 0);
    const auto texture = rig->cameraRenderTexture->renderTexture();
    RunFrames(2);
    // A Ref turns false when its object is gone, so this shows that the texture is kept from frame
    // to frame.
    EXPECT_TRUE(texture);

    engine::Ref<engine::RenderTexture> reflection;
    CameraRenderTexture::OnRenderTextureCreated->Listen(nullptr, [&](auto, auto made) { reflection = made; });
    QualitySettingsManager::SetReflections(2);
    EXPECT_EQ(Difference(Shot(), plain), 0);
    EXPECT_EQ(reflection->Size(), Vec2(kWidth / 2, kHeight / 2));
    EXPECT_THAT(reflection->Pixels().At(1, 1), Not(Shows("#00000000")));

    engine::Window::Resize({400, 200});
    // The last pixel of the new size lies outside the old 322 by 180, so a texture that had not
    // grown could not fill it.
    EXPECT_THAT(Shot().At(399, 199), Shows("#a8dce0"));
    QualitySettingsManager::SetAntialiasing(2);
    EXPECT_EQ(rig->cameraRenderTexture->renderTexture()->Samples(), 4);

    Postprocess(false);
    EXPECT_THAT(Shot().At(399, 199), Shows("#a8dce0"));
    // Turning postprocessing off must also release the reflection's texture.
    EXPECT_FALSE(reflection);
}

TEST_F(ScreenEffectsTest, BlurNeedsPostprocessingAndWorksAtAQuarterOfTheSize) {
    LoadStage("[{name: Camera, components: {CameraController: {blurColor: [1, 1, 1, 0.5]}, BlurTrigger: {}}}]");
    engine::Clock::SetScale(0);
    Postprocess(false);
    const Image sharp = Shot();
    CameraController::BlurEffect(true, 0, Note("ignored"));
    EXPECT_EQ(Difference(Shot(), sharp), 0);

    Postprocess(true);
    CameraController::BlurEffect(true, 0, Note("blurred"));
    // A duration of 0 calls back at once, without a frame. That "ignored" is absent shows that the
    // call made without postprocessing never reported.
    EXPECT_EQ(Tally::Take(), "blurred");
    RunFrames();
    EXPECT_GT(Difference(Shot(), sharp), 1000);
    EXPECT_THAT(Shot().At(0, kHeight - 1), Shows("#a9dce0"));
    // 322 / 4 is 80.5, rounded down to 80.
    EXPECT_EQ(rig->cameraRenderTexture->renderTexture()->Size(), Vec2(80, 45));

    rig->Get<BlurTrigger>()->Blur();
    // The trigger's blur fades although the clock is stopped: about half is left after 1.5 seconds
    // and nothing after 2.1.
    RunSeconds(1.5f);
    EXPECT_NEAR(rig->deformViewController->blurRadius, 0.5f, 0.05f);
    RunSeconds(0.6f);
    EXPECT_EQ(Difference(Shot(), sharp), 0);
}

TEST_F(ScreenEffectsTest, ABarkBendsThePictureOnceAndInGameTime) {
    LoadStage("[{name: Dog, components: {BarkEffect: {duration: 0.5, onBark+: {call: Tally.Note, with: woof}}}}]");
    BarkTrigger::Bark({});
    RunSeconds(0.2f);
    // The second bark is noted but does not start the bend again: progress falls from 1 over 0.5
    // seconds, so after 0.2 it is 1 - 0.4 = 0.6.
    BarkTrigger::Bark({});
    EXPECT_EQ(Tally::Take(), "woof woof");
    engine::Clock::SetScale(0);
    const Image straight = Shot();
    EXPECT_NEAR(rig->deformViewController->progress, 0.6f, 0.05f);

    // The bark has enabled the view already, which must not keep it from showing the picture.
    Postprocess(true);
    // Of 57960 pixels only a small part may change, so the picture is bent in places but not
    // replaced.
    EXPECT_THAT(Difference(Shot(), straight), testing::AllOf(testing::Gt(20), testing::Lt(3000)));
    engine::Clock::SetScale(1);
    RunSeconds(0.4f);
    EXPECT_EQ(rig->deformViewController->progress, 0);
}

TEST_F(ScreenEffectsTest, EachParallaxLayerMovesByItsShare) {
    LoadStage();
    rig->GetNode().SetPosition(Vec2(4, 2));
    const std::pair<const char*, float> layers[] = {
        {"Heavens", 0.02f}, {"Far", 0.1f}, {"Middle", 0.25f}, {"Near", 0.5f}, {"Front", 1.25f}};
    for (const auto& [name, share] : layers) {
        // A layer shifts by its share of the camera's move to (4, 2). For "Near" the point (1, 1)
        // off the centre is thus (2, 1) + (1, 1) = (3, 2) in the layer, and must appear where the
        // main camera shows (5, 3).
        const engine::Vec3 point = NodeNamed(name).PointToWorld(engine::Vec3(Vec2(4, 2) * share + 1.f, 0));
        EXPECT_THAT(Vec2(rig->paralaxCameraFar->WorldToViewport(point)),
                    IsNear(Vec2(rig->camera()->WorldToViewport({5, 3, 0}))))
            << name;
    }
}

TEST_F(ScreenEffectsTest, TheOldFilmTonesThePictureAndItsGrainFlickers) {
    Load("{from: camera/old_film_rig}");
    for (const bool postprocess : {false, true}) {
        Postprocess(postprocess);
        const Image before = Shot();
        const engine::Color32 sky = before.At(kWidth / 2, kHeight - 20);
        EXPECT_GT(sky.r, sky.b);
        RunSeconds(0.1f);
        // Compared exactly, since grain may be too faint for Difference to count.
        EXPECT_FALSE(std::ranges::equal(Shot().Pixels(), before.Pixels()));
    }
}

TEST_F(ScreenEffectsTest, TheInterfaceIrisOpensFromItsMiddle) {
    Load(R"(
- {name: Camera, components: {Camera: {background: "#ffffff"}}}
- name: Canvas
  components: {Canvas: {}}
  children:
    - {name: Iris, components: {CircleMaskUI: {sprite: {asset: Sprite}, color: "#000000", progress: 0}}})");
    EXPECT_TRUE(IsAllBlack(Shot()));
    On<CircleMaskUI>("Iris")->progress = 0.5f;
    // At half progress the radius is half of half the diagonal, about 92 pixels, so 88 from the
    // middle is open and 96 is black.
    EXPECT_THAT(Shot().At(kWidth / 2 + 88, kHeight / 2), Not(kIsBlack));
    EXPECT_THAT(Shot().At(kWidth / 2 + 96, kHeight / 2), kIsBlack);
    // Without a sprite there is no opening, whatever the progress.
    On<CircleMaskUI>("Iris")->sprite = {};
    EXPECT_TRUE(IsAllBlack(Shot()));
}

TEST_F(ScreenEffectsTest, SlidingLayersComeInOnlyByThisEditionsSwitch) {
    WriteFile("templates/slides.yaml", R"(
name: Slides
components: {Paralax: {masterLayer: ./Master, layers: [{}, {layer: ./Slide, speed: 0.5}]}}
children: [{name: Master, position: [4, 0]}, {name: Slide, position: [10, 1]}])");
    // Without enableOnAndroid the prefab is not made at all, so the node has no children.
    EXPECT_TRUE(Load("{components: {ParalaxInstanceManager: {paralaxPrefab: slides}}, name: Off}")->Children().empty());
    Load(
        "{name: On, position: [7, 7], components: {ParalaxInstanceManager: {paralaxPrefab: slides, enableOnAndroid: "
        "true}}}");
    RunFrames(2);
    // The slide adds half of its master's x: 10 + 4 * 0.5 = 12. The parent's (7, 7) does not
    // count, and the empty first layer is passed over.
    EXPECT_THAT(NodeNamed("Slide").Position2D(), IsNear(Vec2(12, 1)));
}

}  // namespace
}  // namespace Ruvek
