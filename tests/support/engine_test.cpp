/*
 * Gives each test its own folder, engine and log record. The constructor prepares the options and
 * redirects the log, SetUp starts the engine, and TearDown stops it and reports the errors that no
 * test excused. The folder outlives Restart and goes with the fixture.
 */
#include "support/engine_test.h"

#include <fstream>

#include "engine/content/documents.h"
#include "engine/content/files.h"

using namespace engine;

EngineTest::EngineTest() {
    // mkdtemp overwrites the six X in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "ruvek-test-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    std::filesystem::create_directory(folder / "content");
    options.contentDir = Files::ProgramFolder() / "content";
    options.bundles = {Files::ProgramFolder() / "test-content", folder / "content"};
    options.dataDir = folder / "data";
    options.date = Date{2026, 6, 15};
    options.fixedClock = true;

    Log::Redirect([this](LogLevel level, std::string_view text) {
        lines.emplace_back(text);
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
}

EngineTest::~EngineTest() {
    // The engine quits before the log redirection, which captures `this`, is lifted and before its
    // folder is deleted.
    application.reset();
    Log::Redirect({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void EngineTest::SetUp() {
    Restart();
}

void EngineTest::TearDown() {
    // Quitting first lets errors logged during shutdown fail the test too.
    application.reset();
    for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error: " << error;
}

void EngineTest::Restart() {
    application.reset();
    application.emplace(options);
}

void EngineTest::WriteFile(const std::string& path, std::string_view text) {
    const std::filesystem::path file = folder / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    Documents::Forget();
}

Ref<Node> EngineTest::Load(std::string_view yaml) {
    // The counter gives test1, test2 and so on, so a later Load does not overwrite an earlier
    // scene's file.
    const std::string name = fmt::format("test{}", ++scenesLoaded);
    WriteFile(fmt::format("scenes/{}.yaml", name), yaml);
    Scenes::Load(name);
    Ref<Node> first;
    Scenes::Walk(Search::All, [&](Node& node) {
        // A node that has moved to another scene while loading is passed over; the result is null
        // if none stayed.
        if (node.SceneName() == name) first = node;
        return !first;
    });
    return first;
}

Node& EngineTest::NodeNamed(std::string_view name) {
    Node* found = nullptr;
    Scenes::Walk(Search::All, [&](Node& node) {
        if (node.Name() == name) found = &node;
        return !found;
    });
    if (!found) throw std::runtime_error(fmt::format("no node is named '{}'", name));
    return *found;
}

void EngineTest::RunFrames(int count, float secondsEach) {
    for (int i = 0; i < count; ++i) application->RunFrame(secondsEach);
}

void EngineTest::RunSeconds(float seconds, float secondsEach) {
    RunFrames(RoundToInt(seconds / secondsEach), secondsEach);
}

bool EngineTest::RunUntil(FunctionRef<bool()> condition, float timeoutSeconds) {
    // 10 s allows 600 frames. The condition is checked before the first frame and again after the
    // last.
    for (int frames = RoundToInt(timeoutSeconds / kFrame); !condition(); --frames) {
        if (frames == 0) return false;
        RunFrames();
    }
    return true;
}

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

int EngineTest::ExpectError(std::string_view text) {
    // Matching errors are removed, so a second call for the same ones fails.
    const auto count = std::erase_if(errors, [&](const std::string& error) { return error.find(text) != error.npos; });
    EXPECT_GT(count, 0u) << "No error contains: " << text;
    return static_cast<int>(count);
}
