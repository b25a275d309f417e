/*
 * Reads curves, gradients and colors from short YAML texts and samples them at chosen points. Each
 * sample is simple enough to be worked out by hand. Texts that must be refused go through
 * ExpectRefused, which also wants the error to name the file and line; a color parsed directly
 * yields an empty result instead.
 */
#include "engine/math/curve.h"

#include <gmock/gmock.h>

#include "engine/content/reader.h"
#include "engine/math/gradient.h"

namespace engine {
namespace {

template <class T>
T FromYaml(std::string_view yaml) {
    // The name given here is the one ExpectRefused looks for in the messages.
    return Reader().Read<T>(Data::Parse(yaml, "test.yaml"));
}

template <class T>
void ExpectRefused(std::initializer_list<const char*> texts) {
    for (const char* yaml : texts) {
        EXPECT_THAT([&] { FromYaml<T>(yaml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("test.yaml:1")))
            << yaml;
    }
}

TEST(Curve, EachFormGivesItsShape) {
    // "ease" is 3t² - 2t³, so 0.25 gives 0.15625. A third number in a key is its slope, and a
    // fourth sets the slope after the key apart from the one before: the 9s face outwards and
    // leave a straight line. Two keys at the same time make a jump. Loop over 1 to 3 takes 3.5
    // back to 1.5 and 0.5 on to 2.5, while PingPong mirrors 3.5 to 2.5. A single key spans no
    // time, so looping must not divide by its length.
    const struct {
        const char* yaml;
        float time;
        float value;
    } cases[] = {
        {"linear", 0.25f, 0.25f},
        {"ease", 0.25f, 0.15625f},
        {"ease", -1, 0},
        {"ease", 1.5f, 1},
        {"easeIn", 0.5f, 0.25f},
        {"easeOut", 0.5f, 0.75f},
        {"-2.5", 7, -2.5f},
        {"[]", 0.5f, 0},
        {"[[0, 0, 4], [2, 0, -4]]", 1, 2},
        {"[[0, 0, 9, 1], [1, 1, 1, 9]]", 0.25f, 0.25f},
        {"{linear: [[0, 0], [1, 2], [1, 5], [3, 1]]}", 0.75f, 1.5f},
        {"{linear: [[0, 0], [1, 2], [1, 5], [3, 1]]}", 1.5f, 4},
        {"{steps: [[0, 3], [1, 7]]}", 0.99f, 3},
        {"{steps: [[0, 3], [1, 7]]}", 1, 7},
        {"{linear: [[1, 0], [3, 4]], ends: Loop}", 3.5f, 1},
        {"{linear: [[1, 0], [3, 4]], ends: Loop}", 0.5f, 3},
        {"{linear: [[1, 0], [3, 4]], ends: PingPong}", 3.5f, 3},
        {"{smooth: [[1, 6]], ends: Loop}", 9, 6},
    };
    for (const auto& [yaml, time, value] : cases) {
        EXPECT_NEAR(FromYaml<Curve>(yaml).At(time), value, 1e-5f) << yaml << " at " << time;
    }
}

TEST(Curve, SmoothKeysAreNeverOvershot) {
    const auto curve = FromYaml<Curve>("[[0, 0], [0.1, 0.95], [0.9, 1], [1, 1]]");
    for (int step = 0; step < 100; ++step) {
        const float time = static_cast<float>(step) / 100;
        // The keys never fall, so the curve must not either; the small allowance is for rounding.
        ASSERT_LE(curve.At(time), curve.At(time + 0.01f) + 1e-6f) << time;
    }
}

TEST(Curve, BadContentIsRefusedWithItsPlace) {
    ExpectRefused<Curve>({"bouncy", "[0, 1]", "[[0]]", "[[1, 0], [0, 1]]", "[[0, a]]", "{ends: Loop}", "{keys: []}",
                          "{linear: [], steps: []}", "{linear: [], ends: Twice}"});
}

TEST(Gradient, BlendsBetweenStopsAndHoldsBeyondThem) {
    // Stops without places are spread evenly, here at 0, 0.5 and 1. The last is transparent, so
    // the second half fades out.
    const auto even = FromYaml<Gradient>(R"(["#000", "#f00", "#ff000000"])");
    EXPECT_EQ(even.At(0.25f), (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(even.At(0.75f), (Color{1, 0, 0, 0.5f}));

    // The stops are given in reverse and have to be sorted by place.
    const auto placed = FromYaml<Gradient>(R"({0.75: "#fff", 0.25: "#000"})");
    EXPECT_EQ(placed.At(0), kBlack);
    EXPECT_EQ(placed.At(0.5f), (Color{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(placed.At(1), kWhite);

    EXPECT_EQ(FromYaml<Gradient>(R"("#000")").At(0.5f), kBlack);
    ExpectRefused<Gradient>({R"({start: "#fff"})", R"(["#ggg"])"});
}

TEST(Color, IsParsedFromHexDigitsOnly) {
    // In the short form each digit is doubled, so 1aF becomes 11, aa and ff, and alpha is full
    // when left out.
    EXPECT_EQ(ToColor32(ParseColor("#1aF").value()), (Color32{0x11, 0xaa, 0xff, 0xff}));
    EXPECT_EQ(ToColor32(ParseColor("#01807ffe").value()), (Color32{0x01, 0x80, 0x7f, 0xfe}));
    // The last two have the right length, but a general number parser would accept their sign or
    // prefix.
    for (const char* text : {"", "#", "fff", "#ff", "#fffff", "#fffffff", "#12345g", "#-12345", "#0x1234"}) {
        EXPECT_FALSE(ParseColor(text)) << text;
    }
}

TEST(Color, BytesClamp) {
    // Half of 255 is 127.5 and rounds up to 128; NaN becomes 0.
    EXPECT_EQ(ToColor32({-1, 2, 0.5f, NAN}), (Color32{0, 255, 128, 0}));
}

}  // namespace
}  // namespace engine
