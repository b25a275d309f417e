/*
 * Drives the game by a fixed time per frame and turns the errors it logs into exceptions. Launch
 * builds the application and loads the first scene; before that, and after Quit, a frame cannot
 * run and throws. Frames pass through Step, which runs, measures and checks one of them. Hear
 * collects log lines while the game runs, and Step looks at the collected errors once the frame
 * has returned.
 */
#include "session.h"

#include <chrono>

#include "core/flow/scene_manager.h"
#include "core/game.h"
#include "core/startup/intro_logos_animation_controller.h"
#include "core/startup/quality_settings_manager.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/render/drawing.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "support/allocations.h"
#include "ui/screens/canvas_switcher.h"

namespace playtest {

engine::Date ParseDate(const std::string& text) {
    engine::Date date{.hour = 12};
    char rest = 0;
    // The trailing %c catches leftovers: "2019-04-20" fills three fields and passes, "2019-04-20x"
    // fills four and is refused. The calendar check then refuses days such as 2019-02-30.
    const bool read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &rest) == 3;
    if (!read || !(std::chrono::year(date.year) / date.month / date.day).ok())
        throw std::runtime_error("expected a date such as 2019-04-20");
    return date;
}

Session::Session(Settings newSettings) : settings(std::move(newSettings)) {
    engine::Options& options = settings.options;
    if (options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "ruvek-play-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
        // Set only for a folder made here. Launch and the destructor delete nothing while it is
        // empty, which keeps a data folder named by the caller untouched.
        options.dataDir = temporaryData = pattern;
    }
    if (!settings.shots.empty()) {
        std::filesystem::create_directories(settings.shots);
        options.window.display = engine::Display::Offscreen;
    }
    // Comes after the screenshot settings so that a watched run gets a real window even when it
    // also saves pictures.
    if (settings.watch) {
        options.window.display = engine::Display::Window;
        options.window.title = Ruvek::kGameTitle;
        options.sound = engine::SoundOutput::Speakers;
    }
    // The callback holds `this`, so the destructor has to withdraw it before the members it writes
    // to are gone.
    engine::Log::Redirect(
        [this](engine::LogLevel level, std::string_view text) { Hear(level == engine::LogLevel::Error, text); });
}

// The game stops first, while its last log lines can still be heard and before its data folder
// goes. The error code keeps a failed removal from throwing out of a destructor.
Session::~Session() {
    Quit();
    engine::Log::Redirect({});
    std::error_code ignored;
    if (!temporaryData.empty()) std::filesystem::remove_all(temporaryData, ignored);
}

void Session::Launch(bool keepSaves) {
    Quit();
    if (!keepSaves && !temporaryData.empty()) {
        for (const auto& file : std::filesystem::directory_iterator(temporaryData)) std::filesystem::remove_all(file);
    }
    // Logged therefore answers only for the current launch. Expected errors and the number of the
    // last interval shot carry over from one launch to the next.
    lines.clear();
    application.emplace(settings.options);
    engine::Device& device = engine::Device::Current();
    // Replaced before the first scene is loaded, so that scene already finds the pretended device.
    // Keyboard and Pad keep the device as it is.
    if (settings.device == Device::Touch) device = {.platform = engine::Platform::Android, .hasTouchScreen = true};
    if (settings.device == Device::Remote) device = {.platform = engine::Platform::TvOS};
    engine::Scenes::Load(Ruvek::kFirstScene);
}

void Session::Quit() {
    application.reset();
}

// Meant to follow Launch directly: the logos controller must exist after one frame, since the
// result of Find is used unchecked. The second frame lets the game act on the end of the logos
// before the menus are closed.
void Session::SkipMenus() {
    RunFrame();
    engine::Scenes::Find<Ruvek::IntroLogosAnimationController>()->onEnd();
    RunFrame();
    Ruvek::CanvasSwitcher::instance()->closeAll();
    Ruvek::CanvasSwitcher::instance()->processDestroySplashscreen();
}

void Session::Step(bool mustDraw) {
    if (!application) throw std::runtime_error("the game is not running");
    if (settings.watch) pacer.WaitForFrame();
    // Nothing keeps a picture of plain play, so those frames need drawing only when somebody looks; but reflections
    // show the frame before.
    const bool reflecting =
        Ruvek::QualitySettingsManager::postprocess() && Ruvek::QualitySettingsManager::reflections() > 0;
    const bool plainPlay = Ruvek::CanvasSwitcher::isGame() && !Ruvek::SceneManager::isChallenge() && !reflecting;
    engine::Window::SkipDrawing(plainPlay && !mustDraw && !settings.watch && !settings.shots.empty());
    if (beforeFrame) beforeFrame();
    // Counted after `beforeFrame`, so what that callback allocates is not charged to the game.
    const std::size_t allocationsBefore = AllocationCount();
    application->RunFrame(frameSeconds);
    if (measure) measure(application->LastFrameCost(), AllocationCount() - allocationsBefore);
    // Thrown only after `measure` has had the frame; `afterFrame` is not called for a frame that
    // logged an unexpected error.
    ThrowOnError();
    if (afterFrame) afterFrame();
}

void Session::RunFrame() {
    secondsSinceShot += frameSeconds;
    const bool shotIsDue = settings.shotInterval > 0 && secondsSinceShot >= settings.shotInterval;
    Step(shotIsDue);
    if (!shotIsDue) return;
    // Starts again from zero, dropping any excess. With 1/60 s frames and an interval of 0.04 s, a
    // shot falls due on the third frame, at 0.05 s, and then on every third one.
    secondsSinceShot = 0;
    Save(fmt::format("every-{:03}", ++intervalShots));
}

void Session::RunSeconds(float seconds) {
    // At 1/60 s a frame, 0.1 s makes 6 frames, and 0 s still makes one.
    for (int frames = std::max(1, engine::RoundToInt(seconds / frameSeconds)); frames > 0; --frames) RunFrame();
}

void Session::RunUntil(engine::FunctionRef<bool()> done, float seconds, std::string_view complaint) {
    // `done` is asked before the time limit is checked, so a condition met by the very last frame
    // still counts. With 0.05 s, three frames run and `done` is asked up to four times; with 0 s
    // it is asked once and no frame runs.
    for (int frames = engine::RoundToInt(seconds / frameSeconds); !done(); --frames) {
        if (frames <= 0) throw std::runtime_error(fmt::format("{} within {} s", complaint, seconds));
        RunFrame();
    }
}

void Session::Screenshot(const std::string& name) {
    // Calls Step rather than RunFrame, so this frame does not bring the next interval shot closer.
    Step(true);
    Save(name);
}

// Captures what was drawn last, which is why both callers first run a frame that must be drawn.
void Session::Save(const std::string& name) const {
    if (!settings.shots.empty()) engine::Drawing::Capture().WritePng(settings.shots / (name + ".png"));
}

bool Session::Logged(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

// Runs inside the game's own logging, so it only stores errors and leaves the throwing to
// ThrowOnError. An expectation is used up by one error: after a single ExpectError("save"), a
// second error containing "save" counts as unexpected.
void Session::Hear(bool isError, std::string_view text) {
    if (settings.verbose) fmt::print("    | {}\n", text);
    lines.emplace_back(text);
    if (!isError) return;
    const auto expected =
        std::ranges::find_if(expectedErrors, [&](const auto& part) { return text.find(part) != text.npos; });
    if (expected == expectedErrors.end()) {
        errors.emplace_back(text);
    } else {
        expectedErrors.erase(expected);
    }
}

void Session::ThrowOnError() {
    std::string all;
    // The exchange empties the list before the throw, so the same errors are not reported again by
    // a later frame or by CheckEnding.
    for (const std::string& error : std::exchange(errors, {})) all += "\n    " + error;
    if (!all.empty()) throw GameFault("the game logged an error:" + all);
}

void Session::CheckEnding() {
    // Also catches errors logged outside a frame, such as during Launch or Quit. They come first,
    // as a GameFault; an expectation left over is a plain runtime_error.
    ThrowOnError();
    if (!expectedErrors.empty())
        throw std::runtime_error(fmt::format("no error contained '{}'", expectedErrors.front()));
}

}  // namespace playtest
