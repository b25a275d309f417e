#include <CLI/CLI.hpp>

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/content/content_check.h"
#include "engine/content/files.h"
#include "engine/content/type.h"
#include "engine/ui/localisation/translations.h"

int main(int argc, char** argv) {
    CLI::App commandLine("Runs and checks Ruvekland without a player.");
    commandLine.require_subcommand(1);
    engine::Options options{.contentDir = engine::Files::ProgramFolder() / "content", .fixedClock = true};
    CLI::App* types = commandLine.add_subcommand("types", "Print the name of each type that content may use");
    CLI::App* check = commandLine.add_subcommand("check", "Load all content without running it and report its faults");
    check->add_option("--content", options.contentDir, "The content folder");
    CLI11_PARSE(commandLine, argc, argv);

    engine::Guarded(nullptr, [&] {
        if (*types) {
            for (const engine::TypeInfo* type : engine::TypeInfo::All()) fmt::print("{}\n", type->Name());
            return;
        }
        const engine::Application application(options);
        engine::ContentCheck::Run();
        engine::Translations::CheckTexts();
    });
    return engine::Log::ErrorCount() == 0 ? 0 : 1;
}
