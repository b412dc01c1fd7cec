/// The accounts over HTTP, on threads of their own.
#pragma once

#include <memory>
#include <thread>

#include "platform/wire/address.h"
#include "server/accounts.h"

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
    Answer<Request> Serve(const std::string& body, const std::string& authorization);

    Accounts& accounts;
    const Tokens& tokens;
    std::unique_ptr<httplib::Server> http;
    std::jthread thread;
};

}  // namespace server
