#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/base/function_ref.h"
#include "engine/platform/main_loop.h"

namespace playtest {

/// What the game is played with, and so what it runs as: a desktop, a desktop with a pad, a phone, a television box.
enum class Device { Keyboard, Pad, Touch, Remote };

struct Settings {
    engine::Options options;
    Device device = Device::Keyboard;
    /// Where screenshots go; without it none are taken.
    std::filesystem::path shots;
    /// Takes one more screenshot after each stretch of this many seconds; 0 for none.
    float shotInterval = 0;
    bool watch = false;
    bool verbose = false;
};

/// Reads YYYY-MM-DD; throws when it is no date.
engine::Date ParseDate(const std::string& text);

/// What the game did wrong, as against what the player could not do.
struct GameFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real game, on a fixed clock. An error that it logs, unless expected, makes the frame throw.
class Session {
public:
    explicit Session(Settings settings);
    Session(const Session&) = delete;
    ~Session();

    /// Starts the game from its first scene. Without `keepSaves`, a temporary data folder is emptied first.
    void Launch(bool keepSaves);
    void Quit();
    bool IsRunning() const { return application.has_value(); }
    /// Cuts the logos short and clears the screen of menus.
    void SkipMenus();

    void RunFrame();
    void RunSeconds(float seconds);
    /// Runs frames until `done`, which is asked before each; throws `complaint` when `seconds` pass first.
    void RunUntil(engine::FunctionRef<bool()> done, float seconds, std::string_view complaint);
    /// Lets a frame pass whether or not screenshots are taken, so that both kinds of run play alike.
    void Screenshot(const std::string& name);

    bool Logged(std::string_view text) const;
    /// The next error containing `text` is no failure; never logging one is.
    void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }
    /// Throws for an error that was not expected, or expected in vain.
    void CheckEnding();

    Settings settings;
    float frameSeconds = 1.f / 60;
    /// Called before and after every frame.
    std::function<void()> beforeFrame, afterFrame;
    /// Called after every frame with its cost and the allocations that the main thread made in it, to measure it or
    /// look it over.
    std::function<void(const engine::FrameCost&, std::size_t allocations)> measure;

private:
    void Step(bool mustDraw);
    void Hear(bool isError, std::string_view text);
    void ThrowOnError();
    void Save(const std::string& name) const;

    std::optional<engine::Application> application;
    std::filesystem::path temporaryData;
    engine::FramePacer pacer;
    std::vector<std::string> lines, errors, expectedErrors;
    float secondsSinceShot = 0;
    int intervalShots = 0;
};

}  // namespace playtest
