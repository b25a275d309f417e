/*
 * Checks how shaders, materials and pictures travel between files, memory and the screen. The
 * tests write small files, load them through Assets, and then compare pixels, properties or the
 * text of an exception. Image edits and halving are checked on pixel values directly, and one test
 * draws a loaded texture and reads the screen back.
 */
#include "engine/content/assets.h"

#include "engine/render/drawing.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "support/drawn_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using DrawingAssetsTest = DrawnTest;

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST_F(DrawingAssetsTest, BrokenFilesAreNamed) {
    const struct {
        std::string file, text, complaint;
    } cases[] = {
        {"shaders/Slip.glsl", "vec4 Shade() {\n    return colour;\n}", "Slip.glsl:2: "},
        {"shaders/Pragma.glsl", "\n#pragma blend softly", "line 2"},
        {"shaders/Initial.glsl", "uniform vec4 _Color = vec4(1, 2);", "one number or four"},
        {"shaders/Empty.glsl", "", "Shade"},
        {"art/broken.png", "\x89PNG", "not a readable"},
    };
    for (const auto& broken : cases) {
        WriteFile(broken.file, broken.text);
        EXPECT_THAT([&] { Assets::Load<Asset>(broken.file); },
                    ThrowsMessage<std::exception>(AllOf(HasSubstr(broken.file), HasSubstr(broken.complaint))));
    }
}

TEST_F(EngineTest, AMaterialKnowsItsShadersPropertiesWithoutDrawing) {
    const auto material = Material::Create("Ruvek/Menu");
    EXPECT_TRUE(material->HasProperty("_MainTex"));
    EXPECT_FALSE(material->HasProperty("_Reflection"));
    EXPECT_EQ(material->MainColor(), kWhite.WithAlpha(0.5f));

    material->SetMainColor(kBlack);
    // The clone holds its own values, so it stays black when the first material turns white, while
    // both go on sharing one shader object.
    const auto copy = Clone(material);
    material->SetMainColor(kWhite);
    EXPECT_EQ(copy->MainColor(), kBlack);
    EXPECT_EQ(&copy->GetShader(), &material->GetShader());
}

TEST_F(EngineTest, ImagesComeBackUprightFromPngAndJpeg) {
    Image image(32, 32, {255, 0, 0, 255});
    // The strip hangs over both sides and is cut to the image, leaving rows 0 to 15 red and 16 to
    // 31 blue. Unequal halves reveal a reader that flips the rows.
    image.Paste(Image(64, 16, {0, 0, 255, 255}), -8, 16);
    WriteFile("art/flag.png", AsText(image.EncodePng()));
    WriteFile("art/flag.jpg", AsText(image.EncodeJpeg(100)));
    for (const char* file : {"art/flag.png", "art/flag.jpg"}) {
        const Image& read = Assets::Load<Texture>(file)->Pixels();
        EXPECT_THAT(read.At(0, 0), Shows("#ff0000"));
        EXPECT_THAT(read.At(31, 31), Shows("#0000ff"));
        // A height of 0.5 falls midway between rows 15 and 16, giving half red and half blue.
        EXPECT_THAT(ToColor32(read.Sample({2, 0.5f})), Shows("#800080"));
    }
    EXPECT_THROW(image.WriteJpeg(folder / "missing" / "flag.jpg", 100), std::runtime_error);
}

TEST_F(DrawingAssetsTest, APictureFromAFileIsShrunkThroughItsMipmaps) {
    Image checker(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            checker.At(x, y) = (x + y) % 2 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255};
    }
    WriteFile("art/checker.png", AsText(checker.EncodePng()));
    // The draw options take a bare pointer, so this reference has to outlive the overlay call.
    const Ref<Texture> texture = Assets::Load<Texture>("art/checker.png");
    Geometry quad;
    quad.AddQuad({10, 10, 8, 8});
    RunFrames();
    Drawing::DrawOverlay([&](Painter& painter) { painter.Draw(quad, Mat4(1), {.texture = texture.Get()}); });
    // Without a whole chain of smaller pictures the texture would be incomplete, and black.
    EXPECT_THAT(Drawing::Capture().At(13, 13), Shows("#808080"));
}

TEST(ImageTest, HalvingAveragesEachBlockAndKeepsAPixel) {
    Image image(3, 2, {0, 0, 0, 0});
    image.At(0, 0) = {255, 0, 0, 255};
    image.At(1, 1) = {0, 255, 0, 255};
    image.At(2, 0) = {0, 0, 255, 255};
    // Four pixels are summed by channel: 255 / 4 rounds to 64 for red and green, and two opaque
    // pixels of four give 510 / 4, rounded to 128.
    const Image half = image.Halved();
    ASSERT_EQ(half.Width(), 1);
    ASSERT_EQ(half.Height(), 1);
    // The odd column is left out.
    EXPECT_EQ(half.At(0, 0), (Color32{64, 64, 0, 128}));
    const Image tall = Image(1, 4, {10, 20, 30, 40}).Halved();
    EXPECT_EQ(tall.Width(), 1);
    EXPECT_EQ(tall.Height(), 2);
    EXPECT_EQ(tall.At(0, 1), (Color32{10, 20, 30, 40}));
}

}  // namespace
}  // namespace engine
