/*
 * Pins the math, path and name helpers to fixed results, then checks in a running scene that a
 * single routine host remains.
 */
#include <climits>

#include "core/utils/coroutiner.h"
#include "core/utils/file_utils.h"
#include "core/utils/maths.h"
#include "core/utils/text_utils.h"
#include "support/engine_test.h"

namespace Ruvek {
namespace {

using Utils = EngineTest;

TEST_F(Utils, AnglesGoTheShorterWayAndRoundingGoesToTheEvenDigit) {
    // 6.2 - 0.1 is 6.1, over half a turn, so a full turn of 6.2832 comes off and leaves -0.1832.
    EXPECT_NEAR(Maths::AngleDifference(0.1f, 6.2f), -0.1832f, 1e-4f);
    EXPECT_NEAR(Maths::DeltaAngleRad(0, -Maths::PI), Maths::PI, 1e-5f);
    EXPECT_EQ(Maths::CutDigits(2.5f, 0), 2);
    EXPECT_EQ(Maths::CutDigits(3.5f, 0), 4);
}

TEST_F(Utils, ThePositiveModuloNeitherOverflowsNorTraps) {
    EXPECT_EQ(Maths::PositiveModulo(-1, 5), 4);
    // The remainder of -2147483648 by 1000 is -648, and 1000 more gives 352. Negating INT_MIN on
    // the way would overflow.
    EXPECT_EQ(Maths::PositiveModulo(INT_MIN, 1000), 352);
    // A zero modulus gives 0 and reports an error instead of dividing.
    EXPECT_EQ(Maths::PositiveModulo(3, 0), 0);
    ExpectError("PositiveModulo");
}

TEST_F(Utils, PathsAndNames) {
    EXPECT_EQ(FileUtils::GetRelativePathToResources("Assets/Resources/Levels/Forest.asset", false), "Levels/Forest");
    EXPECT_EQ(FileUtils::GetRelativePathToResources("Assets/Resources", false), "");
    EXPECT_EQ(FileUtils::GetRelativePath("/a/b/c.png", "/a/d"), "../b/c.png");
    EXPECT_EQ(IN2dStringUtils::CamelCaseToReadable("LevelName two"), "Level Name Two");
    EXPECT_EQ(IN2dStringUtils::GetCodeFriendlyName("3d Model-2"), "dModel2");
}

TEST_F(Utils, ASecondRoutineHostRemovesItself) {
    const Coroutiner& host = Coroutiner::GetIstance();
    Load("components: {Coroutiner: }");
    RunFrames();
    EXPECT_THAT(engine::Scenes::FindAll<Coroutiner>(), testing::ElementsAre(&host));
}

}  // namespace
}  // namespace Ruvek
