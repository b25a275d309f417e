/*
 * Reads the command line and runs one command: list the content types, check the content, or play
 * the game by script, as a benchmark or at random. The options fill a single Settings object,
 * which the chosen command then receives. Faults in content make Check return false, while the
 * other commands fail by throwing; main turns either into a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <algorithm>

#include "bench.h"
#include "engine/base/log.h"
#include "engine/content/content_check.h"
#include "engine/content/files.h"
#include "engine/content/type.h"
#include "engine/platform/window.h"
#include "engine/ui/localisation/translations.h"
#include "monkey.h"
#include "player.h"

namespace {

using playtest::Device;

void PrintTypes() {
    for (const engine::TypeInfo* type : engine::TypeInfo::All()) fmt::print("{}\n", type->Name());
}

/// Draws off screen, so that loading a shader compiles it; without OpenGL it checks the rest and says so.
std::optional<engine::Application> StartDrawing(engine::Options options) {
    // `options` is a copy, so the change of display does not reach the caller.
    options.window.display = engine::Display::Offscreen;
    try {
        return std::optional<engine::Application>(std::in_place, options);
    } catch (const engine::DisplayError& failure) {
        // Only a missing display is forgiven; any other error goes on to main.
        engine::Log::Warning("the shaders are not compiled: {}", failure.what());
    }
    options.window.display = engine::Display::None;
    return std::optional<engine::Application>(std::in_place, options);
}

bool Check(const engine::Options& options) {
    // A fault in a file that many others take in would be told once for each of them.
    std::set<std::string> faults;
    // Set up before the application starts, so that faults found during the start are counted as
    // well. An error is printed and counted once for each distinct text; warnings are printed
    // every time and never counted.
    engine::Log::Redirect([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error && !faults.emplace(text).second) return;
        const char* prefix = level == engine::LogLevel::Error     ? "error: "
                             : level == engine::LogLevel::Warning ? "warning: "
                                                                  : "";
        fmt::print(stderr, "{}{}\n", prefix, text);
    });
    // Not used by name, but it has to live while the content is checked.
    const std::optional<engine::Application> application = StartDrawing(options);
    const std::set<std::string> used = engine::ContentCheck::Run();
    engine::Translations::CheckTexts();
    // The callback refers to `faults`, so it must be taken out before that set is gone.
    engine::Log::Redirect({});

    // A base type is in use wherever content names a type made from it.
    const auto inUse = [&](const engine::TypeInfo& type) {
        return std::ranges::any_of(used, [&](const std::string& name) {
            const engine::TypeInfo* named = engine::TypeInfo::Find(name);
            // A used name may belong to no known type, which gives null here.
            return named && named->Is(type);
        });
    };
    std::string unused;
    for (const engine::TypeInfo* type : engine::TypeInfo::All()) {
        // Types that cannot be created are left out, since content could not name them as
        // components of their own.
        const bool isComponent = type->Is(engine::TypeOf<engine::Component>()) && type->CanCreate();
        if (isComponent && !inUse(*type)) unused += ' ' + type->Name();
    }
    // Unused components are only listed; the result depends on the faults alone.
    fmt::print("Components that no content uses:{}\n{} faults\n", unused, faults.size());
    return faults.empty();
}

void AddTestContent(playtest::Settings& settings) {
    // The folder above tests/play/ brings the test scenes.
    settings.options.bundles.push_back(engine::Files::ProgramFolder() / "test-content");
}

void Run(const std::filesystem::path& script, playtest::Settings settings) {
    // Has to come before the session is made, since the session takes over the settings.
    AddTestContent(settings);
    // Read before the session starts, so a mistake that ReadScript finds shows up before the game
    // runs.
    const std::vector<playtest::Step> steps = playtest::ReadScript(script);
    playtest::Session session(std::move(settings));
    playtest::Player(session).Play(steps);
    // Reached only if Play did not throw.
    fmt::print("{} played to its end\n", script.filename().string());
}

void AddPlayOptions(CLI::App& command, playtest::Settings& settings) {
    const std::map<std::string, Device> devices{
        {"keyboard", Device::Keyboard}, {"pad", Device::Pad}, {"touch", Device::Touch}, {"remote", Device::Remote}};
    // The callbacks below run during parsing, after this function has returned. They write into
    // the caller's settings, which must therefore outlive the parse.
    engine::Options& options = settings.options;
    command.add_option("--device", settings.device, "What to play with")
        ->transform(CLI::CheckedTransformer(devices).description(""))
        ->type_name("keyboard|pad|touch|remote");
    command.add_option("--seed", options.seed, "Seeds the game's randomness");
    command
        .add_option_function<std::string>(
            "--date", [&](const std::string& text) { options.date = playtest::ParseDate(text); }, "The player's date")
        ->type_name("YYYY-MM-DD");
    command.add_option("--data-dir", options.dataDir, "A data folder to use and keep, in place of a temporary one")
        ->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.window.size = engine::Resolution::Parse(text); },
            "The screen's size")
        ->type_name("WxH");
    // Kept so that "--every" can demand it: an interval without a folder for the pictures is
    // refused.
    CLI::Option* shots =
        command.add_option("--shots", settings.shots, "Draw, and write the screenshots here")->type_name("DIR");
    command.add_option("--every", settings.shotInterval, "Also take a screenshot this often")
        ->type_name("SECONDS")
        ->needs(shots);
    command.add_flag("--window", settings.watch, "Watch in real time");
    command.add_flag("--verbose", settings.verbose, "Print each step and the game's log");
}

}  // namespace

// The try covers the whole body, so an exception from any command ends in the handler below.
int main(int argc, char** argv) try {
    playtest::Settings settings;
    // A fixed date and clock keep a run from depending on the day and the speed of the machine;
    // "--date" replaces the date.
    settings.options = {.contentDir = engine::Files::ProgramFolder() / "content",
                        .date = engine::Date{2026, 6, 15},
                        .fixedClock = true};
    std::filesystem::path script;
    std::string level;
    // One minute for each checkpoint at 60 frames a second.
    int frames = 3600;

    CLI::App commandLine("Runs and checks Ruvekland without a player.", "ruvek-playtest");
    // Exactly one command must be given, so at most one of the branches below applies.
    commandLine.require_subcommand(1);
    CLI::App* types = commandLine.add_subcommand("types", "Print the name of each type that content may use");
    CLI::App* check = commandLine.add_subcommand("check", "Load all content without running it and report its faults");
    check->add_option("--content", settings.options.contentDir, "The content folder")->type_name("DIR");
    CLI::App* run = commandLine.add_subcommand("run", "Play a script");
    // Shares `script` with "bench", which works because only one of the two can be chosen.
    run->add_option("script", script, "A .play file")->required();
    AddPlayOptions(*run, settings);
    CLI::App* bench = commandLine.add_subcommand("bench", "Play a script drawing every frame, and measure the frames");
    bench->add_option("script", script, "A .play file")->required();
    AddPlayOptions(*bench, settings);
    CLI::App* monkey = commandLine.add_subcommand("monkey", "Play a level at random from each of its checkpoints");
    monkey->add_option("level", level, "A level's scene, or the path of its asset")->required();
    monkey->add_option("--frames", frames, "How many frames to play from each checkpoint");
    AddPlayOptions(*monkey, settings);
    // Returns from main by itself after a parse error or a request for help.
    CLI11_PARSE(commandLine, argc, argv);

    // A subcommand tests true when it was given on the command line.
    if (*types) PrintTypes();
    if (*run) Run(script, settings);
    // Run adds the test content itself; for these two it must be in the settings before they are
    // passed on.
    if (*bench || *monkey) AddTestContent(settings);
    if (*bench) playtest::Bench(script, settings);
    if (*monkey) playtest::Monkey(level, frames, settings);
    // Check runs only if its command was given, and it alone reports failure through this line.
    return *check && !Check(settings.options) ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& failure) {
    // Brings out what was already printed before the error, so that the two appear in order when
    // they share a terminal.
    std::fflush(stdout);
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
