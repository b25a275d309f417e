/*
 * Hands damaged copies of saves, scenes and pictures to their readers, which must report trouble
 * and carry on. Each test reads intact texts first, then lets a Mutator change them anew in every
 * round. The checks after the loops make sure that the damage really reached the readers.
 */
#include <fstream>
#include <iterator>

#include "core/save/save_json.h"
#include "core/save/save_manager.h"
#include "engine/content/assets.h"
#include "engine/platform/preferences.h"
#include "engine/render/vector/picture.h"
#include "support/engine_test.h"
#include "support/mutator.h"

namespace Ruvek {
namespace {

namespace fs = std::filesystem;
namespace Preferences = engine::Preferences;

constexpr int kMutants = 250;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Copies the bytes as they are. A file that cannot be opened gives an empty string, which the
    // assertions in the tests catch.
    return {std::istreambuf_iterator<char>(in), {}};
}

using Mutation = EngineTest;

TEST_F(Mutation, DamagedSavesAreToldOfAndNeverCrash) {
    SaveManager::AddLevel("forest", "oak");
    SaveManager::SaveBone("b");
    SaveManager::Save();
    const std::string file = Contents(Preferences::File());
    const std::string slot = Preferences::GetString("save_data_0");
    ASSERT_FALSE(slot.empty());

    Mutator mutate(1);
    for (int i = 0; i < kMutants; ++i) {
        // Once in the store's own lines, once in the save that they hold.
        std::ofstream(Preferences::File(), std::ios::binary) << mutate(file);
        // Makes the store read the damaged file. The damaged slot is set only afterwards, so that
        // it reaches SaveManager::Load whatever the store made of its file.
        Restart();
        Preferences::SetString("save_data_0", mutate(slot));
        SaveManager::Load();
        SaveManager::data();
        SaveManager::Save();
        // Clears the errors this round was meant to cause; Logged can still find their texts after
        // the loop.
        ForgiveErrors();
    }
    // Both kinds of damage were noticed, so the loop reached the readers.
    EXPECT_TRUE(Logged("set aside"));
    EXPECT_TRUE(Logged("Deserialization Failed"));
}

TEST_F(Mutation, DamagedScenesAndPicturesAreToldOfAndNeverCrash) {
    const std::string scene = Contents(options.contentDir / "scenes/start.yaml");
    const std::string svg = Contents(options.contentDir / "art/hints/twinkles.svg");
    ASSERT_FALSE(scene.empty() || svg.empty());

    Mutator mutate(2);
    int sceneErrors = 0;
    int pictureErrors = 0;
    for (int i = 0; i < kMutants; ++i) {
        Load(mutate(scene));
        RunFrames(2);
        engine::Scenes::DestroyAll();
        // Adds at most 1 for a scene however many errors it logs, which keeps the count comparable
        // with kMutants.
        sceneErrors += ForgiveErrors() > 0;
        const auto picture = engine::Assets::Create<engine::Picture>();
        try {
            picture->Decode(mutate(svg));
            // Building the geometry as well brings out damage that decoding alone lets through.
            picture->GeometryFor(200);
        } catch (const std::exception& failure) {
            // A refusal by exception is fine as long as it says something.
            EXPECT_STRNE(failure.what(), "");
            ++pictureErrors;
        }
        pictureErrors += ForgiveErrors() > 0;
    }
    // Some damage is told of and some is harmless; neither kind alone would show that the readers were reached.
    EXPECT_GT(sceneErrors, 0);
    EXPECT_LT(sceneErrors, kMutants);
    EXPECT_GT(pictureErrors, 0);
    EXPECT_LT(pictureErrors, kMutants);
}

}  // namespace
}  // namespace Ruvek
