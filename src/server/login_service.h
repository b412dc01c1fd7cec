/// The accounts over HTTP, on threads of their own. Each address may make only a few accounts and password attempts
/// in a while, and each network only a few more accounts; beyond that it is told how long to wait.
#pragma once

#include <memory>
#include <thread>

#include "platform/wire/address.h"
#include "server/accounts.h"
#include "server/login_limits.h"

namespace httplib {
class Server;
}

namespace server {

class LoginService {
public:
    /// With a certificate and its key (PEM files) it speaks HTTPS.
    LoginService(Accounts& accounts, const Tokens& tokens, const std::string& certificate, const std::string& key);
    ~LoginService();

    /// False when the address is taken or the certificate is no good.
    bool Listen(const wire::Address& address);

private:
    template <class... Requests>
    void Route();
    template <class Request>
    Answer<Request> Serve(const std::string& body, const std::string& authorization, const std::string& address);
    /// Nothing when the address may go on; otherwise the refusal.
    template <class Limit>
    std::optional<Backend::Error> Charge(Limit& limit, const std::string& address, const char* what);

    Accounts& accounts;
    const Tokens& tokens;
    SpreadRateLimit newAccounts;
    RateLimit passwordAttempts;
    std::unique_ptr<httplib::Server> http;
    std::jthread thread;
};

}  // namespace server
