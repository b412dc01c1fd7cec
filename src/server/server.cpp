#include "server/server.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/wire/secrets.h"

namespace server {
namespace {

constexpr int KeyBytes = 32;
constexpr int PollMilliseconds = 10;

/// A key that others may read must not sign logins. One of the server's own is made private; another's is refused.
bool IsPrivate(const std::string& file) {
    constexpr mode_t OthersMayRead = S_IRWXG | S_IRWXO;
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || (status.st_mode & OthersMayRead) == 0) return true;
    if (status.st_uid == geteuid() && chmod(file.c_str(), status.st_mode & ~OthersMayRead) == 0) {
        Log::Warning("{} was readable by other users; now only its owner may read it.", file);
        return true;
    }
    Log::Error("{} is readable by other users. Let only the server's user read it.", file);
    return false;
}

std::optional<std::string> TokenKey(const std::string& file) {
    if (!file.empty() && !IsPrivate(file)) return std::nullopt;
    // Far more than any key needs.
    constexpr std::size_t LargestKeyFile = 64 << 10;
    if (file.empty()) return wire::RandomHex(KeyBytes);
    const Files::Contents key = Files::ReadAtMost(file, LargestKeyFile);
    if (key.fault == Files::Fault::None && key.bytes.size() >= KeyBytes) return key.bytes;
    if (key.fault == Files::Fault::TooLarge) {
        Log::Error("{} is larger than {} bytes, and is not read.", file, LargestKeyFile);
        return std::nullopt;
    }
    if (key.fault != Files::Fault::None) {
        Log::Error("{} {}.", file, Files::Describe(key.fault));
        return std::nullopt;
    }
    Log::Error("{} must hold at least {} random characters.", file, KeyBytes);
    return std::nullopt;
}

/// The certificate's files are read by the TLS library, which would wait on a FIFO for ever: each must be a regular
/// file that can be opened.
bool AreReadable(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        Files::Fault fault = Files::Fault::None;
        const int opened = file.empty() ? -1 : Files::OpenForReading(file, fault);
        if (opened >= 0) close(opened);
        if (fault != Files::Fault::None) {
            Log::Error("{} {}.", file, Files::Describe(fault));
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<Server> Server::Start(const Options& options) {
    // A client that hangs up must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
    std::error_code ignored;
    std::filesystem::create_directories(options.dataFolder, ignored);
    if (!AreReadable({options.certificate, options.certificateKey})) return nullptr;
    std::unique_ptr<Database> database = Database::Open(options.AccountsFile(), Accounts::Schema);
    const std::optional<std::string> key = TokenKey(options.tokenKeyFile);
    const std::optional<Title> title = options.titleFile.empty() ? Title::Default() : Title::Load(options.titleFile);
    if (!database || !key || !title) return nullptr;

    std::unique_ptr<Server> server(new Server(std::move(database), *key, *title, options));
    if (server->Listen(options)) return server;
    Log::Error("Cannot listen on {}{}.", options.listen.Text(),
               options.certificate.empty() ? "" : " with that certificate");
    return nullptr;
}

Server::Server(std::unique_ptr<Database> records, std::string tokenKey, Title title, const Options& options)
    : database(std::move(records)),
      tokens(std::move(tokenKey)),
      accounts(*database, tokens, std::move(title)),
      logins(accounts, tokens, options.certificate, options.certificateKey) {}

bool Server::Listen(const Options& options) {
    GateRules rules = options.rules;
    if (rules.latestVersion.empty()) rules.latestVersion = Application::Version();
    // A free UDP port may be taken for TCP, so "any port" takes a few tries.
    constexpr int TriesForAnyPort = 20;
    for (int tries = options.listen.port == 0 ? TriesForAnyPort : 1; tries > 0; --tries) {
        transport = wire::Transport::Listen(options.listen, rules.TransportLimits());
        if (!transport || !logins.Listen({options.listen.host, Port()})) continue;
        gate = std::make_unique<Gate>(*transport, tokens, rules);
        return true;
    }
    return false;
}

void Server::Run(const std::atomic<bool>& stop) {
    while (!stop) gate->Poll(PollMilliseconds);
}

}  // namespace server
