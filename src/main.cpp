/*
 * Starts the game from the command line. Default folders are found first, options may replace
 * them, and Play then sets up the application, loads the first scene and runs the main loop.
 * Exceptions on the way end in main's handler, which prints the message and returns failure.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "core/game.h"
#include "engine/application.h"
#include "engine/content/files.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/main_loop.h"
#include "engine/scene/scenes.h"

namespace {

constexpr const char* kFolderName = "ruvekland";

/// Beside the program in a build tree, under share/ once installed.
std::filesystem::path FindContent() {
    const std::filesystem::path programFolder = engine::Files::ProgramFolder();
    const std::filesystem::path installed = programFolder.parent_path() / "share" / kFolderName / "content";
    const std::filesystem::path beside = programFolder / "content";
    // The folder beside the program wins if it exists, and also if neither does. A program in
    // /usr/bin with none beside it uses /usr/share/ruvekland/content.
    return is_directory(beside) || !is_directory(installed) ? beside : installed;
}

void Play(engine::Options options, bool fullScreen) {
    options.window.display = engine::Display::Window;
    options.window.title = Ruvek::kGameTitle;
    options.sound = engine::SoundOutput::Speakers;
    options.seed = std::random_device()();

    engine::Application application(options);
    // Checked early, so a wrong content folder is reported by its path.
    if (!engine::Scenes::Exists(Ruvek::kFirstScene)) {
        throw std::runtime_error("the game is not in " + options.contentDir.string());
    }
    if (fullScreen) engine::Window::SetFullScreen(true);
    // The device and input are set before the first scene loads, so its components can already
    // rely on them.
    engine::Device::Current() = engine::Device::Detect();
    engine::Input::UseRealDevices();
    engine::Scenes::Load(Ruvek::kFirstScene);
    engine::RunMainLoop(application);
}

}  // namespace

int main(int argc, char** argv) try {
    engine::Options options{.contentDir = FindContent(), .dataDir = engine::Device::UserDataFolder(kFolderName)};
    bool fullScreen = false;

    CLI::App commandLine("Ruvekland, a puzzle-platformer about a dreaming dog.", "ruvek");
    commandLine.set_version_flag("--version", "Ruvekland " RUVEK_VERSION);
    // Runs during parsing and only if the option is given; otherwise the default size stands.
    const auto setWindowSize = [&](const std::string& text) { options.window.size = engine::Resolution::Parse(text); };
    commandLine.add_option_function<std::string>("--window", setWindowSize, "The window's size")->type_name("WxH");
    commandLine.add_flag("--fullscreen", fullScreen, "Fill the screen");
    commandLine.add_option("--data-dir", options.dataDir, "Where saves and settings are kept")->type_name("DIR");
    commandLine.add_option("--content", options.contentDir, "Where the game's content is")->type_name("DIR");
    // The macro returns from main itself after help, the version or a bad argument, so Play is not
    // reached.
    CLI11_PARSE(commandLine, argc, argv);

    Play(options, fullScreen);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "ruvek: %s\n", failure.what());
    return EXIT_FAILURE;
}
