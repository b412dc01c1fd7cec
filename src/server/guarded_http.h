/// An HTTP or HTTPS server that gives each connection one request, a deadline for receiving it whole and another for
/// answering it, and lets each address and each network hold only a few connections open. So slow or idle clients
/// cannot take its threads, and a client that sends forever cannot take its memory.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace server {

struct HttpGuardRules {
    int connectionsPerAddress = 8;
    /// A /24 for IPv4.
    int connectionsPerNetwork = 24;
    int connections = 128;
    /// From the connection's arrival to the request's last byte, TLS handshake included.
    std::chrono::milliseconds requestLimit{3000};
    std::chrono::milliseconds answerLimit{3000};
    /// Head and body together.
    std::size_t maxRequestBytes = 64 << 10;
};

/// With a certificate and its key (PEM files) it speaks HTTPS.
std::unique_ptr<httplib::Server> MakeGuardedHttp(const std::string& certificate, const std::string& key,
                                                 const HttpGuardRules& rules);
/// Binds one, with room for many connections that wait to be accepted: a flood of them must not make an honest
/// client's attempt wait for its retry.
bool BindGuardedHttp(httplib::Server& http, const std::string& host, int port);
/// Called by a handler, on its own thread: the request has arrived whole, so its connection never gives way to
/// another.
void RequestArrivedWhole();

}  // namespace server
