#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "platform/base/application.h"
#include "platform/base/strings.h"

namespace {

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::string(dataHome) + "/kordo";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/kordo";
}

std::string CheckSetting(const std::string& setting) { return Contains(setting, "=") ? "" : "expected KEY=VALUE"; }

std::string CheckServer(const std::string& address) {
    const std::vector<std::string> pieces = Split(address, ':');
    const int port = pieces.size() == 1 ? 1 : ParseInt(pieces[1]).value_or(0);
    return !pieces[0].empty() && pieces.size() <= 2 && port > 0 && port <= UINT16_MAX ? "" : "expected HOST[:PORT]";
}

/// The store's launcher passes an invitation as "+connect_lobby ID"; no other loose words are known.
void CheckLooseWords(const std::vector<std::string>& words) {
    if (!words.empty() && (words.size() != 2 || words[0] != "+connect_lobby")) throw CLI::ExtrasError(words);
}

}  // namespace

std::variant<LaunchOptions, int> ReadCommandLine(int argc, const char* const* argv) {
    LaunchOptions options{.dataFolder = DefaultDataFolder(), .window = Window::Mode::OnScreen};
    std::string profile = "desktop";
    std::string server;

    CLI::App command("Kordo, a one-on-one fighting game.", "kordo");
    command.set_version_flag("--version", "Kordo " + Application::Version());
    command.add_option("--profile", profile, "The kind of machine to behave as")
        ->check(CLI::IsMember({"desktop", "touch", "console"}));
    command.add_option("--data-dir", options.dataFolder, "Where settings and progress are kept")->type_name("DIR");
    command.add_option("--server", server, "The server for online play")->type_name("HOST[:PORT]")->check(CheckServer);
    command.add_option("--set", options.settings, "Overrides a deployment setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(CheckSetting);
    command.allow_extras();
    command.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "kordo: " + std::string(error.what()) + " (see --help)\n";
    });
    try {
        command.parse(argc, argv);
        CheckLooseWords(command.remaining());
    } catch (const CLI::ParseError& error) {
        return command.exit(error);
    }

    options.profile = ParseProfile(profile).value_or(Profile::Desktop);
    while (options.dataFolder.size() > 1 && options.dataFolder.ends_with('/')) options.dataFolder.pop_back();
    if (!server.empty()) options.settings.push_back("server.address=" + server);
    return options;
}
