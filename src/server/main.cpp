/*
 * Reads the command line into the server's options, starts the server and runs it until a signal
 * asks it to stop. Each option carries a check that returns an empty text for a good value and
 * otherwise the problem, so mistakes are told before anything starts. The setters run after their
 * checks and rely on them.
 */
#include <netdb.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <variant>

#include "platform/base/application.h"
#include "platform/base/command_line_mistakes.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/value_checks.h"
#include "server/database.h"
#include "server/server.h"
#include "server/title.h"

namespace {

constexpr int MostPlayers = 2000;
/// A certificate or a key is a few kilobytes; a chain of them some more.
constexpr std::size_t LargestPemFile = std::size_t{1} << 20;

/// A host is a name that this machine can look up, or numbers that make an address: "300.1.1.1" makes none.
std::string ListenProblem(const std::string& text) {
    const std::optional<wire::Address> address = wire::Address::Parse(text);
    if (address) {
        // Only IPv4 addresses are asked for, so a name that has none is refused.
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_flags = AI_PASSIVE;
        const bool isNumeric = address->host.find_first_not_of("0123456789.") == std::string::npos;
        if (isNumeric) hints.ai_flags |= AI_NUMERICHOST;
        addrinfo* found = nullptr;
        const bool isKnown = getaddrinfo(address->host.c_str(), nullptr, &hints, &found) == 0;
        if (found) freeaddrinfo(found);
        if (isKnown) return "";
    }
    return Expected(text, "HOST[:PORT] with an address of this machine");
}

/// The file must hold what its option names in PEM form, which OpenSSL reads.
ValueCheck PemFile(bool isKey) {
    // Only the form is tested: the parsed key or certificate is freed again, and the option keeps
    // the path.
    return [isKey](const std::string& path) -> std::string {
        const std::string what = isKey ? "a PEM file of a private key" : "a PEM file of a certificate";
        if (!ExistingFile(what)(path).empty()) return Expected(path, what);
        const Files::Contents file = Files::ReadAtMost(path, LargestPemFile);
        // The BIO reads the file's bytes in place, so the contents must live until it is freed.
        // The size limit keeps the length within an int.
        BIO* bytes = BIO_new_mem_buf(file.bytes.data(), static_cast<int>(file.bytes.size()));
        bool isRead = false;
        if (isKey) {
            EVP_PKEY* key = PEM_read_bio_PrivateKey(bytes, nullptr, nullptr, nullptr);
            isRead = key != nullptr;
            EVP_PKEY_free(key);
        } else {
            X509* certificate = PEM_read_bio_X509(bytes, nullptr, nullptr, nullptr);
            isRead = certificate != nullptr;
            X509_free(certificate);
        }
        BIO_free(bytes);
        // A reading fault counts even if the bytes that did arrive hold a whole key or
        // certificate.
        return file.fault == Files::Fault::None && isRead ? "" : Expected(path, what);
    };
}

// The title is read in full just to find its mistakes, then dropped. The variant holds a string
// when something is wrong with it.
std::string TitleFile(const std::string& path) {
    std::variant<server::Title, std::string> title = server::Title::Read(path);
    const auto* what = std::get_if<std::string>(&title);
    return what ? Expected(path, *what) : "";
}

// Set by the signal handler and read by the running server. It stands outside main because a
// signal handler cannot capture a local variable.
std::atomic<bool> stop = false;

// The setters keep a reference to the options, which must therefore live until parsing is over.
void DeclareOptions(CLI::App& command, server::Options& options) {
    // The result is used without a test because ListenProblem has already refused any text that
    // does not parse.
    const auto setAddress = [&options](const std::string& text) { options.listen = *wire::Address::Parse(text); };
    command.set_version_flag("--version", "kordo-server " + Application::Version());
    command.add_option_function<std::string>("--listen", setAddress, "0.0.0.0 lets other machines in")
        ->type_name("HOST[:PORT]")
        ->check(ListenProblem)
        ->default_str(options.listen.Text());
    command.add_option("--data-dir", options.dataFolder, "Where the accounts are kept")
        ->check(FolderPath())
        ->capture_default_str();
    CLI::Option* certificate =
        command.add_option("--certificate", options.certificate, "A PEM file: logins use HTTPS")->check(PemFile(false));
    // Each of the two options needs the other, so a certificate without its key is a mistake, and
    // so is a key without its certificate.
    certificate->needs(command.add_option("--certificate-key", options.certificateKey, "Its private key")
                           ->check(PemFile(true))
                           ->needs(certificate));
    command.add_option("--token-key", options.tokenKeyFile, "A secret file that the servers of all regions share")
        ->check(ExistingFile("a file of the shared secret"));
    command.add_option("--title", options.titleFile, "A JSON file with the catalog and the title data")
        ->check(TitleFile);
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
        ->check(WholeNumber(1, std::int64_t{2} * MostPlayers))
        ->default_str(std::to_string(options.rules.connections.maxPeersPerAddress));
}

}  // namespace

int main(int argc, char** argv) {
    // The default folder must be set before the options are declared, since its text is captured
    // there for the help.
    server::Options options{.dataFolder = Application::UserDataFolder("kordo-server")};
    CLI::App command("Rooms, logins and friend lobbies for Kordo.", "kordo-server");
    TellMistakesInOneLine(command, "kordo-server");
    DeclareOptions(command, options);
    // Returns from main here after a mistake, and also after a request for help or the version.
    CLI11_PARSE(command, argc, argv);
    // This waits until after parsing because the place of the accounts file depends on the data
    // folder.
    const std::string outOfPlace = server::Database::FoundOutOfPlace(options.AccountsFile());
    if (!outOfPlace.empty()) {
        return RefuseCommandLine("kordo-server", OptionProblem("--data-dir", outOfPlace, "a regular file or nothing"));
    }

    // The handlers are in place before the server starts, so a signal that comes during the start
    // is remembered instead of ending the process.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stop = true; });
    const std::unique_ptr<server::Server> running = server::Server::Start(options);
    if (!running) return EXIT_FAILURE;
    Log::Info("Listening on {}:{}, UDP and TCP.", options.listen.host, running->Port());
    running->Run(stop);
    Log::Info("Stopped.");
    return EXIT_SUCCESS;
}
