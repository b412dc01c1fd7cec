/*
 * Turns the arguments into launch options, or into an exit status when there is nothing to launch.
 * The parser writes into the options and two local strings, and refuses bad values as it goes.
 * What needs converting is converted after the parse, from values that passed their checks.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/setting_checks.h"
#include "platform/base/application.h"
#include "platform/base/command_line_mistakes.h"
#include "platform/base/value_checks.h"
#include "platform/wire/address.h"

namespace {

std::string CheckServer(const std::string& address) {
    return wire::Address::Parse(address) ? "" : Expected(address, "HOST[:PORT]");
}

/// The store's launcher passes an invitation as "+connect_lobby ID"; no other loose words are known.
void CheckLooseWords(const std::vector<std::string>& words) {
    if (!words.empty() && (words.size() != 2 || words[0] != "+connect_lobby")) throw CLI::ExtrasError(words);
}

}  // namespace

std::variant<LaunchOptions, int> ReadCommandLine(int argc, const char* const* argv) {
    LaunchOptions options{.dataFolder = Application::UserDataFolder("kordo"), .window = Window::Mode::OnScreen};
    std::string profile = "desktop";
    std::string server;

    CLI::App command("Kordo, a one-on-one fighting game.", "kordo");
    command.set_version_flag("--version", "Kordo " + Application::Version());
    command.add_option("--profile", profile, "The kind of machine to behave as")
        ->check(OneOf({"desktop", "touch", "console"}));
    command.add_option("--data-dir", options.dataFolder, "Where settings and progress are kept")
        ->type_name("DIR")
        ->check(FolderPath());
    command.add_option("--server", server, "The server for online play")->type_name("HOST[:PORT]")->check(CheckServer);
    // Each use takes one value, so a word after it stays a loose word; several settings need the
    // option repeated.
    command.add_option("--set", options.settings, "Overrides a deployment setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(SettingProblem);
    // Keeps loose words for CheckLooseWords; otherwise the parse itself would refuse an
    // invitation.
    command.allow_extras();
    TellMistakesInOneLine(command, "kordo");
    try {
        command.parse(argc, argv);
        CheckLooseWords(command.remaining());
    } catch (const CLI::ParseError& error) {
        // Help and version arrive here as exceptions too, with a status of 0.
        return command.exit(error);
    }

    options.profile = ParseProfile(profile).value_or(Profile::Desktop);
    while (options.dataFolder.size() > 1 && options.dataFolder.ends_with('/')) options.dataFolder.pop_back();
    // Added after the settings from --set, so it is applied last.
    if (!server.empty()) options.settings.push_back("server.address=" + server);
    return options;
}
