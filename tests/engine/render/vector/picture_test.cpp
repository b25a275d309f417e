/*
 * Checks how SVG text becomes triangles and how these look on the screen. A helper decodes a
 * snippet wrapped in an svg element, the fixture shows it at one pixel per picture unit, and the
 * tests compare white area, single pixels or whole gradients with formulas. Further tests cover
 * content files, batching and a texture laid over a picture. The last two need no drawing: they
 * check that faulty text is refused with its place, and that randomly damaged text gives either an
 * error or bounded geometry.
 */
#include "engine/render/vector/picture.h"

#include "engine/content/assets.h"
#include "engine/content/files.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/render/vector/textured_picture_drawer.h"
#include "support/allocations.h"
#include "support/drawn_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Ref<Picture> PictureOf(std::string_view content, std::string_view viewBox = "0 0 100 100") {
    const Ref<Picture> picture = Assets::Create<Picture>("test.svg");
    picture->Decode(fmt::format("<svg viewBox='{}'>\n{}</svg>", viewBox, content));
    return picture;
}

/// A black screen on which each unit of a picture is one pixel.
class PictureTest : public DrawnTest {
protected:
    PictureTest() : DrawnTest({100, 100}) {}

    void SetUp() override {
        DrawnTest::SetUp();
        // A size of 0.5 shows one world unit over 100 pixels, and a picture unit is 0.01 world
        // units. Pictures grow downwards from the node, so the camera looks at (0.5, -0.5) to
        // centre them.
        Load("{name: Camera, position: [0.5, -0.5, -10], components: {Camera: {size: 0.5}}}");
        drawer = Node::Create("Picture")->Add<PictureDrawer>();
    }

    // The shot is kept in the fixture, so At and WhiteArea speak of the latest picture shown.
    void Show(std::string_view content) {
        drawer->picture = PictureOf(content);
        shot = Shot();
    }

    // Pictures count y from the top and shots from the bottom, so row 0 of the picture is row 99
    // of the shot.
    Color32 At(int x, int y) const { return shot.At(x, 99 - y); }

    /// How many pixels' worth of white there is.
    float WhiteArea() const {
        float area = 0;
        // White on black has equal channels, so red alone will do. An edge pixel covered by half
        // adds half a pixel.
        for (const Color32& pixel : shot.Pixels()) area += ToColor(pixel).r;
        return area;
    }

    Ref<PictureDrawer> drawer;
    Image shot;
};

TEST_F(PictureTest, ShapesCoverTheRightArea) {
    struct Case {
        const char* svg;
        float area;
        glm::ivec2 inside;
        glm::ivec2 outside;
    };
    // The areas follow from geometry. The rounded rectangle loses (4 - pi) * 20 * 20 = 343 of its
    // 4800, and the arc with radius 1 is enlarged to 40 to reach its end point, giving half a
    // disc. The two nested squares run the same way round, so the inner one is filled (6400)
    // unless the even-odd rule cuts it out (4800).
    const Case cases[] = {
        {"<rect x='10' y='20' width='30' height='40'/>", 1200, {12, 22}, {12, 70}},
        {"<rect x='10' y='10' width='80' height='60' rx='20'/>", 4457, {50, 12}, {12, 12}},
        {"<circle cx='40' cy='60' r='30'/>", 2827, {40, 87}, {40, 27}},
        {"<ellipse cx='50' cy='50' rx='40' ry='20'/>", 2513, {87, 50}, {50, 75}},
        {"<polygon points='10,10 90,10 10,90'/>", 3200, {20, 20}, {60, 60}},
        {"<path d='m10 10 40 0v40H10z m50 50h20V80h-20'/>", 2000, {70, 70}, {55, 55}},
        {"<path d='M10 50C10 10 50 10 50 50s40 40 40 0'/>", 1920, {70, 70}, {70, 30}},
        {"<path d='M10 50Q30-10 50 50t40 0'/>", 1600, {70, 70}, {30, 70}},
        {"<path d='M10 50a1 1 0 0180 0'/>", 2513, {50, 20}, {50, 80}},
        {"<path d='M50 50V10A40 40 0 1 0 90 50z'/>", 3770, {30, 70}, {70, 30}},
        {"<path d='M50 10A40 20 90 0 1 50 90z'/>", 1257, {65, 50}, {75, 50}},
        {"<path d='M10 10h80v80H10zM30 30h40v40H30z'/>", 6400, {50, 50}, {5, 5}},
        {"<path d='M10 10h80v80H10zM30 30h40v40H30z' style='fill-rule: evenodd'/>", 4800, {20, 20}, {50, 50}},
        {"<g transform='translate(50,10) scale(2)'><rect width='30' height='10' transform='rotate(90)'/></g>",
         1200,
         {40, 65},
         {60, 20}},
        {"<rect width='20' height='40' transform='matrix(1 0 0 1 10 10) skewX(45)'/>", 800, {55, 45}, {15, 45}},
        {"<g opacity='.5'><rect x='10' y='10' width='80' height='80' fill-opacity='50%'/></g>", 1600, {50, 50}, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        Show(fmt::format("<g fill='white'>{}</g>", c.svg));
        EXPECT_NEAR(WhiteArea(), c.area, c.area * 0.015f);
        // The limit is low because of the last case, where two opacities of a half leave a quarter
        // of the white, about 64 of 255.
        EXPECT_GT(At(c.inside.x, c.inside.y).r, 50);
        EXPECT_EQ(At(c.outside.x, c.outside.y).r, 0);
    }
}

TEST_F(PictureTest, StrokesHaveTheirCapsAndJoins) {
    // A butt line covers 60 * 20 = 1200, square caps add 10 at each end, and round ones add a full
    // disc of 314. The mitred square covers 50 * 50 - 10 * 10 = 2400, and each bevelled corner
    // takes off 50. A miter limit of 1.2 is below the 1.414 a right angle needs, so it bevels too.
    // The line that doubles back counts its overlap once: 1200 at half opacity is 600.
    const std::pair<const char*, float> cases[] = {
        {"<line x1='20' y1='50' x2='80' y2='50'/>", 1200},
        {"<line x1='20' y1='50' x2='80' y2='50' stroke-linecap='square'/>", 1600},
        {"<line x1='20' y1='50' x2='80' y2='50' stroke-linecap='round'/>", 1514},
        {"<path d='M50 50z' stroke-linecap='square'/>", 400},
        {"<rect x='30' y='30' width='30' height='30'/>", 2400},
        {"<rect x='30' y='30' width='30' height='30' stroke-linejoin='round'/>", 2314},
        {"<rect x='30' y='30' width='30' height='30' stroke-linejoin='bevel'/>", 2200},
        {"<rect x='30' y='30' width='30' height='30' stroke-miterlimit='1.2'/>", 2200},
        {"<circle cx='50' cy='50' r='5' stroke-width='60' stroke-linejoin='round'/>", 3848},
        {"<polyline points='20,50 80,50 50,50' stroke-opacity='0.5'/>", 600},
        {"<path d='M10 20L90 80' stroke-width='0.5'/>", 50},
    };
    for (const auto& [svg, area] : cases) {
        Show(fmt::format("<g fill='none' stroke='#fff' stroke-width='20'>{}</g>", svg));
        // The constant 2 keeps the tolerance usable for the thin line, whose whole area is only
        // 50.
        EXPECT_NEAR(WhiteArea(), area, area * 0.015f + 2) << svg;
    }
}

TEST_F(PictureTest, GradientsAreRightAtEveryPixel) {
    // Each function gives the expected progress along the gradient at a point of the picture.
    // Without user space units, coordinates are fractions of the painted box, which runs from -10
    // to 110 and from -50 to 150, hence (x + 10) / 120.
    const std::pair<std::string_view, float (*)(Vec2)> cases[] = {
        {"linearGradient", [](Vec2 p) { return (p.x + 10) / 120; }},
        {"linearGradient gradientTransform='rotate(90)'", [](Vec2 p) { return (p.y + 50) / 200; }},
        {"linearGradient gradientUnits='userSpaceOnUse' x1='20' y1='20' x2='70%' y2='70'",
         [](Vec2 p) { return (p.x + p.y - 40) / 100; }},
        {"radialGradient", [](Vec2 p) { return Length((p - 50.f) / Vec2(60, 100)); }},
        {"radialGradient gradientUnits='userSpaceOnUse' fx='75'",
         [](Vec2 p) {
             // With d measured from the focus in radii, the focus lies half a radius from the
             // centre. Progress t solves |d / t + (0.5, 0)| = 1, that is 0.75 t * t - d.x * t -
             // |d| * |d| = 0, and the positive root is returned.
             const Vec2 d = (p - Vec2(75, 50)) / 50.f;
             return (d.x / 2 + std::sqrt(d.x * d.x / 4 + 0.75f * LengthSquared(d))) / 0.75f;
         }},
    };
    for (const auto& [tag, progress] : cases) {
        // The closing tag takes only the name before the first space. For a tag without attributes
        // the search finds nothing, and substr then returns all of it.
        Show(
            fmt::format("<rect x='-10' y='-50' width='120' height='200' fill='url(#g)'/><defs><{} id='g'>"
                        "<stop offset='.2'/><stop offset='60%' stop-color='rgb(255, 0, 0)'/>"
                        "<stop offset='1' stop-color='red' stop-opacity='0'/></{}></defs>",
                        tag, tag.substr(0, tag.find(' '))));
        float worst = 0;
        for (int i = 0; i < 100 * 100; ++i) {
            const float t = progress(Vec2(i % 100, i / 100) + 0.5f);
            // Red rises from 0 at 0.2 to full at 0.6 and fades out over black until 1. At t = 0.4
            // that gives 1 - 0.2 / 0.4 = 0.5.
            worst = std::max(worst, std::abs(ToColor(At(i % 100, i / 100)).r - Clamp01(1 - std::abs(t - 0.6f) / 0.4f)));
        }
        EXPECT_LT(worst, 0.03f) << tag;
    }
}

TEST_F(PictureTest, EdgesAreAPixelSoftAtAnyScale) {
    drawer->GetNode().SetPosition(Vec2(0.5f, -0.5f));
    for (const float scale : {0.05f, 0.6f, 1.f, 14.f}) {
        // Radius and scale cancel out, so the circle is 40 pixels in radius on the screen each
        // time. The largest radius is 40 / 0.05 = 800, which the frame of 900 to each side still
        // holds.
        drawer->picture = PictureOf(fmt::format("<circle r='{}' fill='#fff'/>", 40 / scale), "-900 -900 1800 1800");
        drawer->GetNode().SetLocalScale(Vec3(scale));
        shot = Shot();
        float worst = 0;
        for (int i = 0; i < 100 * 100; ++i) {
            // The expected edge is one pixel wide: coverage is 1 up to a distance of 39.5, one
            // half at 40, and 0 from 40.5 on.
            const float coverage = Clamp01(40.5f - Length(Vec2(i % 100, i / 100) - 49.5f));
            worst = std::max(worst, std::abs(ToColor(At(i % 100, i / 100)).r - coverage));
        }
        EXPECT_LT(worst, 0.3f) << scale;
    }
}

TEST_F(PictureTest, IsCutOffAtItsFrameWithoutTraces) {
    // The shape is a U whose legs are joined at y = 80, below the frame's end at 60. Cutting it
    // must not draw a line between the legs along the cut, which the loop at x = 30 looks for.
    drawer->picture = PictureOf("<path d='M5 10h15v70h20V10h15v90H5z' fill='#fff'/>", "0 0 60 60");
    shot = Shot();
    EXPECT_THAT(At(10, 59), Shows("#ffffff"));
    EXPECT_THAT(At(10, 62), Shows("#000000"));
    for (int y = 55; y < 65; ++y) EXPECT_THAT(At(30, y), Shows("#000000"));
}

TEST_F(PictureTest, ContentPlacesTintsAndBatchesPictures) {
    WriteFile("art/tile.svg",
              "<svg viewBox='-10 -20 20 20'><rect x='-10' y='-20' width='20' height='20' fill='#fff'/></svg>");
    Load(R"(
        - {name: Red, position: [0.2, -0.5], components: {PictureDrawer: {picture: art/tile.svg, color: "#ff000080"}}}
        - {name: Big, position: [0.7, -0.5], scale: 2, components: {PictureDrawer: {picture: art/tile.svg}}})");
    shot = Shot();
    // The origin of the view box sits on the node, here at (20, 50), and the tile reaches 20
    // pixels up from it. Half red over black gives #800000.
    EXPECT_THAT(At(20, 40), Shows("#800000"));
    EXPECT_THAT(At(20, 55), Shows("#000000"));
    EXPECT_THAT(At(70, 12), Shows("#ffffff"));
    // Tint and scale differ, yet both pictures share one draw call.
    EXPECT_EQ(Drawing::DrawCallCount(), 1);

    const Ref<PictureDrawer> big = On<PictureDrawer>("Big");
    const std::size_t before = AllocationCount();
    // Big is shown at 2 * 100 = 200 pixels to the unit. A request for 210 is close enough to be
    // answered without allocating.
    EXPECT_EQ(big->picture->GeometryFor(210).triangles.Count(), 10 * 3);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(PictureTest, ATextureCanBeSlidAcrossAPicture) {
    Image spot(4, 4, ToColor32(kBlack));
    // These are the middle four texels of the 4 by 4 image, which leaves a black rim around them.
    for (const int i : {5, 6, 9, 10}) spot.Pixels()[i] = {};
    const Ref<TexturedPictureDrawer> glint = Node::Create("Glint")->Add<TexturedPictureDrawer>();
    glint->picture = PictureOf("<rect width='100' height='100' fill='#0f0'/>");
    glint->material = Material::Create();
    glint->material->SetMainTexture(Texture::Create(spot));
    glint->size = Vec2(0.4f);
    // The texture is 40 pixels wide around (70, 20), so it spans x from 50 to 90 with its spot
    // from 60 to 80. Pixel 45 lies beyond it and still shows the black of the rim.
    glint->position = {0.7f, -0.2f};
    shot = Shot();
    EXPECT_THAT(At(70, 20), Shows("#00ff00"));
    EXPECT_THAT(At(45, 20), Shows("#000000"));
}

using PictureFileTest = EngineTest;

TEST_F(PictureFileTest, FaultsNameTheFileAndLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"<text/>", "<text> is not supported"},
        {"<g filter='url(#blur)'/>", "filter is not supported"},
        {"<g style='stroke-dasharray: 2'/>", "stroke-dasharray is not supported"},
        {"<defs><clipPath/></defs>", "<clipPath> is not supported"},
        {"<path d='M0 0 L5'/>", "d: expected a number"},
        {"<path d='L5 5'/>", "must begin with M"},
        {"<path d='M0 0z 5 5'/>", "expected a letter"},
        {"<circle r='1e40'/>", "r: expected a number"},
        {"<circle r='-1'/>", "r: cannot be negative"},
        {"<circle r='2em'/>", "expected nothing more"},
        {"<circle/>", "needs r"},
        {"<g fill='#12'/>", "fill: expected a colour"},
        {"<g fill='url(#lost)'/>", "no gradient 'lost'"},
        {"<linearGradient id='g'/>", "has no stops"},
        {"<g transform='scale(1e6) scale(1e6)'/>", "too large"},
        {"<g>", "mismatch"},
    };
    for (const auto& [svg, problem] : cases) {
        const auto read = [&] { PictureOf("\n" + svg); };
        EXPECT_THAT(read, ThrowsMessage<ContentError>(AllOf(HasSubstr("test.svg:3"), HasSubstr(problem)))) << svg;
    }
}

TEST_F(PictureFileTest, AMutatedFileIsRefusedOrGivesSoundTriangles) {
    std::string original = Files::Read("scenes/meadow/daisy.svg").value();
    // The insertion adds a focal gradient, a rounded corner, a stroke and transforms, so that
    // damage can reach these parts of the reader as well.
    original.insert(
        original.find("<g"),
        "<radialGradient id='g' fx='.3'><stop offset='.1'/><stop offset='.9' stop-color='red'/></radialGradient>"
        "<rect width='20' height='9' rx='3' stroke='url(#g)' transform='rotate(-80) scale(1.5)'/>");
    // Repeated characters are drawn more often, which favours slips in numbers. The hex escape has
    // to stay last, as a hex digit after it would be read as part of it.
    constexpr std::string_view kSlips = "0000199999..--e <>'zACS\xff";
    // One picture is decoded into again and again, so a refused text must not spoil the rounds
    // that follow.
    const Ref<Picture> picture = Assets::Create<Picture>("mutant.svg");
    RandomStream random(1);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = original;
        for (int slip = random.Integer(1, 4); slip > 0; --slip) {
            // Slips aim at the next digit from a random place. If none follows, the search returns
            // npos, and the min below turns that into the end of the text.
            const std::size_t digit = text.find_first_of("0123456789", random.Integer(0, text.size()));
            text.replace(std::min(digit, text.size()), random.Integer(0, 2), random.Integer(1, 4),
                         kSlips[random.Integer(0, kSlips.size())]);
        }
        try {
            picture->Decode(text);
        } catch (const ContentError&) {
            continue;
        }
        ++accepted;
        const Geometry& geometry = picture->GeometryFor(200);
        // The limit is the frame widened on each side by its own diagonal, which leaves room for
        // strokes and soft edges but catches stray vertices.
        const Rect limit = picture->Frame().Grown(Length(picture->Frame().Size()));
        ASSERT_TRUE(std::ranges::all_of(geometry.vertices, [&](Vec3 v) { return limit.Contains(Vec2(v)); })) << text;
    }
    // Without this count the test would pass even if each damaged text were refused. The fixed
    // seed keeps the number repeatable.
    EXPECT_GT(accepted, 300);
}

}  // namespace
}  // namespace engine
