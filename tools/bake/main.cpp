/*
 * Reads the folders from the command line, registers the types, bakes, and prints each fault on a
 * line of standard error. The exit code is a failure as soon as there is one fault.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/types.h"
#include "bake/baker.h"
#include "platform/base/command_line_mistakes.h"
#include "platform/base/value_checks.h"

int main(int argc, char** argv) {
    bake::Folders folders;
    CLI::App command("Checks Kordo's content and turns it into bundles and media.", "kordo-bake");
    TellMistakesInOneLine(command, "kordo-bake");
    command.add_option("--source", folders.source, "The authored content")->required()->check(ExistingFolder());
    command.add_option("--output", folders.output, "Where the baked content goes")->required()->check(FolderPath());
    CLI::Option* code = command.add_option("--code", folders.code, "The recipes' source code, which the cache watches")
                            ->check(ExistingFolder());
    // Refused without --code, so that kept results are not used with no source code to watch.
    command.add_option("--cache", folders.cache, "Where the results of recipes are kept")
        ->check(FolderPath())
        ->needs(code);
    // Returns from main on a mistake or a call for help, so nothing is baked then.
    CLI11_PARSE(command, argc, argv);

    RegisterAllTypes();
    const bake::Faults faults = bake::Bake(folders);
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
