#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/types.h"
#include "bake/baker.h"

int main(int argc, char** argv) {
    bake::Folders folders;
    CLI::App command("Checks Kordo's content and turns it into bundles and media.", "kordo-bake");
    command.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "kordo-bake: " + std::string(error.what()) + " (see --help)\n";
    });
    command.add_option("--source", folders.source, "The authored content")->required()->check(CLI::ExistingDirectory);
    command.add_option("--output", folders.output, "Where the baked content goes")->required();
    CLI::Option* code = command.add_option("--code", folders.code, "The recipes' source code, which the cache watches")
                            ->check(CLI::ExistingDirectory);
    command.add_option("--cache", folders.cache, "Where the results of recipes are kept")->needs(code);
    CLI11_PARSE(command, argc, argv);

    RegisterAllTypes();
    const bake::Faults faults = bake::Bake(folders);
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
