/*
 * Answers account requests sent as HTTP POSTs, with JSON in and JSON out. The constructor sets the
 * limits of the HTTP server and gives each request type its route; Listen then binds the address
 * and runs the server on a thread of its own. A request passes the length check, is parsed in
 * Serve and handed to the accounts, either after a charge against its address or with the player
 * that its session token names. Errors travel as values up to the route, which turns them into a
 * status and a JSON body.
 */
#include "server/login_service.h"

#include <fmt/core.h>
#include <httplib.h>

#include "platform/wire/json.h"
#include "server/guarded_http.h"

namespace server {

using namespace Backend;

namespace {

using namespace std::chrono_literals;

constexpr std::size_t MaxRequestBytes = 16 << 10;
// The space at the end belongs to the prefix: Serve cuts off exactly this many characters to get
// the token.
constexpr std::string_view SessionPrefix = "Bearer ";
// A player makes an account once per device, and types a password now and then. A network holds a few households.
constexpr SpreadRateLimit::Rate NewAccountsPerAddress{10, 6s};
constexpr SpreadRateLimit::Rate NewAccountsPerNetwork{30, 2s};
constexpr int PasswordBurst = 10;
constexpr auto PasswordInterval = 2s;

enum Status { BadRequest = 400, Unauthorized = 401, LengthRequired = 411, TooManyRequests = 429 };

// Errors without a case of their own are answered with 400.
int StatusOf(const Error& error) {
    switch (error.code) {
        case ErrorCode::NotAuthenticated: return Unauthorized;
        case ErrorCode::LimitExceeded: return TooManyRequests;
        default: return BadRequest;
    }
}

/// A body that does not state its length could be of any size.
httplib::Server::HandlerResponse RefuseUnboundedBody(const httplib::Request& request, httplib::Response& response) {
    // A compressed body states only its packed length, and a transfer encoding may replace the
    // length, so either header is refused as well.
    if (request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
        !request.has_header("Content-Encoding")) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = LengthRequired;
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

// The accounts and the tokens are kept as references, so both must outlive this service.
LoginService::LoginService(Accounts& served, const Tokens& issuer, const std::string& certificate,
                           const std::string& key)
    : accounts(served),
      tokens(issuer),
      newAccounts(NewAccountsPerAddress, NewAccountsPerNetwork),
      passwordAttempts(PasswordBurst, PasswordInterval),
      http(MakeGuardedHttp(certificate, key, HttpGuardRules())) {
    http->set_payload_max_length(MaxRequestBytes);
    // One request per connection, so that a client that stays connected does not hold a worker
    // thread.
    http->set_keep_alive_max_count(1);
    http->set_pre_routing_handler(RefuseUnboundedBody);
    // The library's default would let a second server share the port.
    http->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    Route<DeviceLogin, PasswordLogin, Registration, GetRoomToken, GetTitleData, GetCatalog, GetPlayerInfo,
          GetCharacters, GrantCharacter, GetCharacterInventory>();
}

// Stopping makes the listening call return. The thread is declared after the server, so it is
// joined before the server is destroyed.
LoginService::~LoginService() { http->stop(); }

bool LoginService::Listen(const wire::Address& address) {
    http->set_address_family(AF_INET);
    if (!http->is_valid() || !BindGuardedHttp(*http, address.host, address.port)) return false;
    // The port is bound before the thread starts, so a failure is still reported to the caller.
    thread = std::jthread([this] { http->listen_after_bind(); });
    // Stopping works only on a server that has begun to run.
    while (!http->is_running()) std::this_thread::yield();
    return true;
}

template <class... Requests>
void LoginService::Route() {
    (http->Post(Requests::Path,
                [this](const httplib::Request& request, httplib::Response& response) {
                    RequestArrivedWhole();
                    const auto answer = this->Serve<Requests>(request.body, request.get_header_value("Authorization"),
                                                              request.remote_addr);
                    // On success the status is left alone, and the library sends 200.
                    if (const Error* error = std::get_if<Error>(&answer)) response.status = StatusOf(*error);
                    response.set_content(std::visit([](const auto& record) { return wire::ToJson(record); }, answer),
                                         "application/json");
                }),
     ...);
}

// A type without a branch of its own falls into the last one and needs a session, so a new request
// is closed to strangers by default.
template <class Request>
Answer<Request> LoginService::Serve(const std::string& body, const std::string& authorization,
                                    const std::string& address) {
    const std::optional<Request> request = wire::FromJson<Request>(body);
    if (!request) return Error{ErrorCode::InvalidParams, "The request cannot be read."};
    if constexpr (std::same_as<Request, DeviceLogin>) {
        // The charge goes along as a callback, so the accounts decide whether it is made. It
        // refers to local variables and must not be kept beyond this call.
        return accounts.Serve(*request, [&] { return Charge(newAccounts, address, "new accounts"); });
    } else if constexpr (std::same_as<Request, Registration>) {
        // Registrations draw on the same allowance as device logins, and pay before any work is
        // done.
        if (auto refusal = Charge(newAccounts, address, "new accounts")) return *refusal;
        return accounts.Serve(*request, address);
    } else if constexpr (std::same_as<Request, PasswordLogin>) {
        if (auto refusal = Charge(passwordAttempts, address, "password attempts")) return *refusal;
        return accounts.Serve(*request, address);
    } else {
        const std::optional<std::string> playerId =
            authorization.starts_with(SessionPrefix)
                ? tokens.PlayerOfSession(authorization.substr(SessionPrefix.size()))
                : std::nullopt;
        if (!playerId) return Error{ErrorCode::NotAuthenticated, "Log in first."};
        return accounts.Serve(*request, *playerId);
    }
}

template <class Limit>
std::optional<Error> LoginService::Charge(Limit& limit, const std::string& address, const char* what) {
    // No wait means that the attempt was counted and may go on. A wait of 3 s ends in "Try again
    // in 3 s."
    const std::chrono::seconds wait = limit.Take(address);
    if (wait == 0s) return std::nullopt;
    return Error{ErrorCode::LimitExceeded,
                 fmt::format("Too many {} from this address. Try again in {} s.", what, wait.count())};
}

}  // namespace server
