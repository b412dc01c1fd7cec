/*
 * Serves each accepted connection on one pool thread, from admission to closing. The thread first
 * asks the shared connection limits for a place, then wraps the socket in a stream that enforces
 * the deadlines and the size limit, and lets the library handle one request through it. The
 * stream's callbacks report progress to the limits, which decide whom they may cut off for a
 * newcomer. A cut-off comes from another thread and only shuts the socket down; the connection's
 * own thread still gives its place back and then closes the socket, in that order.
 */
#include "server/guarded_http.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <utility>

#include "server/login_limits.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// Threads beyond the open connections, so that a new one is always looked at, and refused, at once.
constexpr int SpareThreads = 8;
constexpr std::size_t ReadChunk = 4096;
constexpr int Backlog = 1024;
/// What the handler of the request on this thread tells its connection's limits.
thread_local std::function<void()> onArrivedWhole;

// A complete answer, sent raw, because the library never sees a connection that was turned away.
constexpr std::string_view Busy =
    "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nRetry-After: 1\r\nContent-Length: 0\r\n\r\n";

// The numeric address of the other end, with its port in `port`; empty text and port 0 when the
// socket has no peer any more.
std::string PeerAddress(int socket, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::array<char, INET6_ADDRSTRLEN> text{};
    port = 0;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        port = ntohs(v4.sin_port);
        inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        port = ntohs(v6.sin6_port);
        inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
    }
    return text.data();
}

/// One connection's bytes, plain or through TLS, each way within its deadline.
class DeadlineStream : public httplib::Stream {
public:
    /// `onBegun` runs when the first byte of the request arrives, `onAnswering` when the answer begins.
    DeadlineStream(int socket, SSL* tls, const HttpGuardRules& rules, Clock::time_point arrived,
                   std::function<void()> onBegun, std::function<void()> onAnswering)
        : sock(socket),
          tls(tls),
          rules(rules),
          deadline(arrived + rules.requestLimit),
          onBegun(std::move(onBegun)),
          onAnswering(std::move(onAnswering)) {
        // Asked once and kept, since the system no longer tells the peer's address after it has
        // disconnected.
        remoteAddress = PeerAddress(socket, remotePort);
    }

    /// The TLS handshake, within the request's deadline.
    bool Handshake() {
        return Retry([this] { return SSL_accept(tls); }) > 0;
    }

    // Bytes already taken from the socket, into this buffer or into OpenSSL's, do not show up in
    // poll. Without the first two checks a request that has been received would wait for more
    // until the deadline.
    bool is_readable() const override { return buffered < filled || (tls && SSL_pending(tls) > 0) || Wait(POLLIN); }
    bool is_writable() const override { return Wait(POLLOUT); }

    // Hands out what is left of the last chunk before it fetches another: with 4096 bytes buffered
    // and 1000 asked for, the next call continues at 1000. End of stream, deadline and size limit
    // all come out as -1.
    ssize_t read(char* bytes, size_t size) override {
        if (buffered == filled && !Fill()) return -1;
        const std::size_t given = std::min(size, filled - buffered);
        std::copy_n(buffer.data() + buffered, given, bytes);
        buffered += given;
        return static_cast<ssize_t>(given);
    }

    ssize_t write(const char* bytes, size_t size) override {
        // The answer gets a deadline of its own, since the handler's time is not the client's doing.
        if (!std::exchange(answering, true)) {
            // Set at the first write alone, so the limit covers the whole answer and a client that
            // reads slowly cannot stretch it write by write.
            deadline = Clock::now() + rules.answerLimit;
            onAnswering();
        }
        // SSL_write takes an int, so larger sizes are cut down. Fewer bytes than asked may be
        // written, and the caller has to continue from the returned count.
        const int chunk = static_cast<int>(std::min<std::size_t>(size, INT32_MAX));
        if (tls) return Retry([&] { return SSL_write(tls, bytes, chunk); });
        if (!Wait(POLLOUT)) return -1;
        // MSG_NOSIGNAL asks for an error instead of a SIGPIPE when the client has gone.
        return send(sock, bytes, static_cast<std::size_t>(chunk), MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = remoteAddress;
        port = remotePort;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size);
        ip = inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) ? text.data() : "";
        port = ntohs(address.sin_port);
    }
    socket_t socket() const override { return sock; }

    const std::string& RemoteAddress() const { return remoteAddress; }

private:
    /// Waits for the socket until the deadline.
    bool Wait(short events) const {
        // Rounded up, so that a last 0.4 ms still waits 1 ms instead of counting as expired. A
        // hang-up counts as ready, so the next read finds the end of the stream.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd polled{sock, events, 0};
        return left > 0 && poll(&polled, 1, static_cast<int>(left)) > 0 && (polled.revents & (events | POLLHUP)) != 0;
    }

    /// Calls a TLS operation again for as long as it waits for the socket and the deadline allows.
    template <class Operation>
    int Retry(const Operation& operation) {
        for (;;) {
            const int result = operation();
            if (result > 0) return result;
            const int error = SSL_get_error(tls, result);
            // A TLS read may need to write and a write may need to read, so the wait follows what
            // OpenSSL asks for, not the operation's own direction. Any other error, a closed
            // session included, ends the loop.
            if (error == SSL_ERROR_WANT_READ ? !Wait(POLLIN) : error != SSL_ERROR_WANT_WRITE || !Wait(POLLOUT))
                return -1;
        }
    }

    // Overwrites the buffer, so it may run only when everything in it has been handed out.
    bool Fill() {
        if (received >= rules.maxRequestBytes) return false;
        // Never asks for more than the request may still bring: after 65000 of 65536 bytes it
        // wants 536, and once those are in, the next call fails.
        const int wanted = static_cast<int>(std::min(ReadChunk, rules.maxRequestBytes - received));
        int size = -1;
        if (tls) {
            size = Retry([&] { return SSL_read(tls, buffer.data(), wanted); });
        } else if (Wait(POLLIN)) {
            size = static_cast<int>(recv(sock, buffer.data(), static_cast<std::size_t>(wanted), 0));
        }
        if (size <= 0) return false;
        // Handshake bytes do not pass through here, so a TLS connection counts as idle until its
        // first decrypted byte.
        if (received == 0) onBegun();
        received += static_cast<std::size_t>(size);
        buffered = 0;
        filled = static_cast<std::size_t>(size);
        return true;
    }

    const int sock;
    SSL* const tls;
    const HttpGuardRules& rules;
    // The request's deadline first, then the answer's.
    Clock::time_point deadline;
    const std::function<void()> onBegun;
    const std::function<void()> onAnswering;
    bool answering = false;
    std::string remoteAddress;
    int remotePort = 0;
    std::array<char, ReadChunk> buffer{};
    // The bytes from `buffered` up to `filled` are those not handed out yet.
    std::size_t buffered = 0;
    std::size_t filled = 0;
    std::size_t received = 0;
};

/// Takes over each accepted connection from the library: admits it or turns it away, then serves one request.
template <class Base>
class GuardedHttp : public Base {
public:
    template <class... Arguments>
    explicit GuardedHttp(const HttpGuardRules& rules, Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...),
          rules(rules),
          // Waking the connection's thread is enough: it then fails to read, and closes the socket itself.
          limits(rules.connectionsPerAddress, rules.connectionsPerNetwork, rules.connections,
                 [](int sock) { shutdown(sock, SHUT_RDWR); }) {
        // Each open connection holds a thread until it is done: the default rules give 128 + 8 =
        // 136 threads.
        this->new_task_queue = [count = rules.connections + SpareThreads] { return new httplib::ThreadPool(count); };
    }

private:
    bool process_and_close_socket(socket_t sock) override {
        const Clock::time_point arrived = Clock::now();
        // Non-blocking, so that only the waits in the stream can block, and those end at the
        // deadline.
        fcntl(sock, F_SETFL, fcntl(sock, F_GETFL) | O_NONBLOCK);
        int port = 0;
        const std::string address = PeerAddress(sock, port);
        bool served = false;
        if (limits.Open(address, sock)) {
            served = Serve(sock, arrived);
            // Before the socket is closed: the limits know it by its number, which the system may
            // give to a new connection right after close. A late cut-off would then hit the wrong
            // client.
            limits.Close(sock);
        } else if (!IsTls()) {
            // A TLS client could not read a plain answer before its handshake, so it is just
            // disconnected.
            send(sock, Busy.data(), Busy.size(), MSG_NOSIGNAL);
        }
        shutdown(sock, SHUT_RDWR);
        close(sock);
        return served;
    }

    bool Serve(int sock, Clock::time_point arrived) {
        SSL* tls = nullptr;
        // Has to be decided at compile time, because the plain server has no ssl_context().
        if constexpr (std::is_base_of_v<httplib::SSLServer, Base>) {
            tls = SSL_new(this->ssl_context());
            if (!tls) return false;
            // The session does not own the socket: SSL_free leaves it open for the caller to
            // close.
            SSL_set_fd(tls, sock);
        }
        const auto received = [this, sock] { limits.Received(sock); };
        DeadlineStream stream(
            sock, tls, rules, arrived, [this, sock] { limits.Began(sock); }, received);
        bool served = false;
        if (!tls || stream.Handshake()) {
            bool closed = false;
            onArrivedWhole = received;
            // `true` tells the library to close after this request, so no second one is read from
            // the connection.
            served = this->process_request(stream, true, closed, nullptr);
            // The thread goes on to other connections; a callback left behind would report for a
            // socket number that may by then belong to someone else.
            onArrivedWhole = nullptr;
        }
        if (tls) {
            SSL_shutdown(tls);
            SSL_free(tls);
        }
        return served;
    }

    static constexpr bool IsTls() { return std::is_base_of_v<httplib::SSLServer, Base>; }

    // Each stream keeps a reference to this copy.
    const HttpGuardRules rules;
    ConnectionLimits limits;
};

/// The library keeps its listening socket to itself.
struct ListeningSocket : httplib::Server {
    // The member is protected, but a derived class may name it through itself. The resulting
    // pointer belongs to the base class, so it works on any server, and no ListeningSocket ever
    // has to exist.
    static socket_t Of(const httplib::Server& http) { return (http.*(&ListeningSocket::svr_sock_)).load(); }
};

}  // namespace

// The library already listens when it binds; listening again on the same socket only lengthens its
// queue, which the system may cap below the number asked for.
bool BindGuardedHttp(httplib::Server& http, const std::string& host, int port) {
    return http.bind_to_port(host, port) && listen(ListeningSocket::Of(http), Backlog) == 0;
}

// Does nothing on a thread that is not serving such a request.
void RequestArrivedWhole() {
    if (onArrivedWhole) onArrivedWhole();
}

// An empty certificate path selects plain HTTP, and the key is then ignored.
std::unique_ptr<httplib::Server> MakeGuardedHttp(const std::string& certificate, const std::string& key,
                                                 const HttpGuardRules& rules) {
    if (certificate.empty()) return std::make_unique<GuardedHttp<httplib::Server>>(rules);
    return std::make_unique<GuardedHttp<httplib::SSLServer>>(rules, certificate.c_str(), key.c_str());
}

}  // namespace server
