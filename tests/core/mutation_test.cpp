#include <fstream>
#include <iterator>
#include <random>

#include "core/save/save_json.h"
#include "core/save/save_manager.h"
#include "engine/content/assets.h"
#include "engine/platform/preferences.h"
#include "engine/render/vector/picture.h"
#include "support/engine_test.h"

namespace Ruvek {
namespace {

namespace fs = std::filesystem;
namespace Preferences = engine::Preferences;

constexpr int kMutants = 250;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Damages a text as a bad disk, a half-done copy or a meddling player would: flipped bytes, cut and doubled runs.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    std::string operator()(std::string text) {
        for (int edits = Pick(1, 4); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = Pick(0, static_cast<int>(text.size()) - 1);
            const std::size_t length = std::min<std::size_t>(Pick(1, 40), text.size() - at);
            switch (Pick(0, 4)) {
                case 0: text[at] = static_cast<char>(Pick(0, 255)); break;
                case 1: text[at] = "{}[]:,\"'-#&<>/\\0\n 9"[Pick(0, 18)]; break;
                case 2: text.erase(at, length); break;
                case 3: text.insert(at, text.substr(at, length)); break;
                default: text.resize(at); break;
            }
        }
        return text;
    }

private:
    int Pick(int least, int most) { return std::uniform_int_distribution(least, most)(random); }

    std::mt19937_64 random;
};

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
        Restart();
        Preferences::SetString("save_data_0", mutate(slot));
        SaveManager::Load();
        SaveManager::data();
        SaveManager::Save();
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
        sceneErrors += ForgiveErrors() > 0;
        const auto picture = engine::Assets::Create<engine::Picture>();
        try {
            picture->Decode(mutate(svg));
            picture->GeometryFor(200);
        } catch (const std::exception& failure) {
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
