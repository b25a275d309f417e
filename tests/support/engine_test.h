#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/scene/scenes.h"

/// A fresh, real engine for each test: the shipped content with tests/ laid over it, a fixed clock and an empty data
/// folder. An error that the test does not expect fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Starts the engine. A fixture may change `options` in its constructor.
    void SetUp() override;
    void TearDown() override;
    /// Quits and starts again on the same data folder, with `options` as they are now.
    void Restart();

    /// Adds a content file for this test.
    void WriteFile(const std::string& path, std::string_view text);
    /// Loads YAML, a list of nodes or a single one, as one more scene. Returns its first node that stayed in it.
    engine::Ref<engine::Node> Load(std::string_view yaml);

    /// The first node of that name, active or not; throws when there is none.
    static engine::Node& NodeNamed(std::string_view name);
    /// The `T` on that node.
    template <class T>
    static engine::Ref<T> On(std::string_view name) {
        return *NodeNamed(name).Get<T>();
    }

    void RunFrames(int count = 1, float secondsEach = kFrame);
    void RunSeconds(float seconds, float secondsEach = kFrame);
    /// Runs frames until `condition` holds; false when it never did.
    [[nodiscard]] bool RunUntil(engine::FunctionRef<bool()> condition, float timeoutSeconds = 10);

    /// Whether any line of any level logged so far contains `text`.
    bool Logged(std::string_view text) const;
    /// Fails unless errors containing `text` were logged so far, and excuses them. Returns how many there were.
    int ExpectError(std::string_view text);
    /// Excuses every error logged so far, without asking for any. Returns how many there were.
    int ForgiveErrors() { return static_cast<int>(std::exchange(errors, {}).size()); }

    engine::Options options;
    std::optional<engine::Application> application;
    /// A temporary folder of this test's own.
    std::filesystem::path folder;

private:
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    int scenesLoaded = 0;
};
