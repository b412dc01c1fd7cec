/// Rooms, logins and friend lobbies in one process.
#pragma once

#include <atomic>
#include <memory>

#include "server/gate.h"
#include "server/login_service.h"

namespace server {

struct Options {
    /// Port 0 takes any free one.
    wire::Address listen{"127.0.0.1"};
    /// Holds the accounts.
    std::string dataFolder;
    /// PEM files for HTTPS.
    std::string certificate;
    std::string certificateKey;
    /// A file of random text that servers share to accept each other's logins. Without it each start makes a new key.
    std::string tokenKeyFile;
    /// A JSON file in place of the built-in catalog and title data.
    std::string titleFile;
    GateRules rules;

    /// The accounts' file in the data folder.
    std::string AccountsFile() const { return dataFolder + "/accounts.sqlite"; }
};

class Server {
public:
    /// Listens, and already serves logins. Null, with the reason in the log, when it cannot.
    static std::unique_ptr<Server> Start(const Options& options);

    int Port() const { return transport->Port(); }
    /// Serves rooms and friend lobbies until `stop` is set. Destroying the server then tells every client.
    void Run(const std::atomic<bool>& stop);

private:
    Server(std::unique_ptr<Database> database, std::string tokenKey, Title title, const Options& options);
    bool Listen(const Options& options);

    std::unique_ptr<Database> database;
    const Tokens tokens;
    Accounts accounts;
    LoginService logins;
    std::unique_ptr<wire::Transport> transport;
    std::unique_ptr<Gate> gate;
};

}  // namespace server
