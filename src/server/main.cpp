#include <CLI/CLI.hpp>
#include <csignal>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/base/value_checks.h"
#include "server/server.h"

namespace {

constexpr int MostPlayers = 2000;

std::atomic<bool> stop = false;

void DeclareOptions(CLI::App& command, server::Options& options) {
    const auto setAddress = [&options](const std::string& text) {
        const std::optional<wire::Address> address = wire::Address::Parse(text);
        if (!address) throw CLI::ValidationError("--listen", Expected(text, "HOST[:PORT]"));
        options.listen = *address;
    };
    command.set_version_flag("--version", "kordo-server " + Application::Version());
    command.add_option_function<std::string>("--listen", setAddress, "0.0.0.0 lets other machines in")
        ->type_name("HOST[:PORT]")
        ->default_str(options.listen.Text());
    command.add_option("--data-dir", options.dataFolder, "Where the accounts are kept")
        ->check(FolderPath())
        ->capture_default_str();
    CLI::Option* certificate = command.add_option("--certificate", options.certificate, "A PEM file: logins use HTTPS")
                                   ->check(CLI::ExistingFile);
    certificate->needs(command.add_option("--certificate-key", options.certificateKey, "Its private key")
                           ->check(CLI::ExistingFile)
                           ->needs(certificate));
    command.add_option("--token-key", options.tokenKeyFile, "A secret file that the servers of all regions share")
        ->check(CLI::ExistingFile);
    command.add_option("--title", options.titleFile, "A JSON file with the catalog and the title data")
        ->check(CLI::ExistingFile);
    command.add_option("--max-players", options.rules.maxPlayers)
        ->check(WholeNumber(1, MostPlayers))
        ->capture_default_str();
    command.add_option("--latest-version", options.rules.latestVersion, "Store users of any other are told to update");
    command.add_flag("--allow-guests", options.rules.allowGuests, "Let players into rooms without a login");
    const auto setPerAddress = [&options](int count) {
        wire::TransportLimits& limits = options.rules.connections;
        limits.maxPeersPerAddress = count;
        // Each of them may have to connect again.
        limits.attemptBurst = std::max(limits.attemptBurst, 2 * count);
    };
    command.add_option_function<int>("--per-address", setPerAddress, "Connections open at once from one address")
        ->check(CLI::Range(1, 2 * MostPlayers))
        ->default_str(std::to_string(options.rules.connections.maxPeersPerAddress));
}

}  // namespace

int main(int argc, char** argv) {
    server::Options options{.dataFolder = Application::UserDataFolder("kordo-server")};
    CLI::App command("Rooms, logins and friend lobbies for Kordo.", "kordo-server");
    command.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "kordo-server: " + std::string(error.what()) + " (see --help)\n";
    });
    DeclareOptions(command, options);
    CLI11_PARSE(command, argc, argv);

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stop = true; });
    const std::unique_ptr<server::Server> running = server::Server::Start(options);
    if (!running) return EXIT_FAILURE;
    Log::Info("Listening on {}:{}, UDP and TCP.", options.listen.host, running->Port());
    running->Run(stop);
    Log::Info("Stopped.");
    return EXIT_SUCCESS;
}
