#include "sim/attack/login_attacks.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "platform/wire/account_records.h"
#include "platform/wire/json.h"
#include "sim/attack/attack_tools.h"
#include "sim/attack/honest_player.h"
#include "sim/attack/spread_relay.h"
#include "sim/attack/wire_client.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The attackers' networks, none of them the honest players'.
constexpr int FirstNetwork = 40;
constexpr int Networks = 4;
/// The honest player who logs in with a password, in the honest players' network.
constexpr const char* HonestAddress = "127.0.0.2";
constexpr const char* HonestName = "honest";
constexpr const char* HonestPassword = "an honest player's password";
constexpr auto HonestInterval = 1s;
constexpr auto Patience = 5s;
constexpr int HttpOk = 200;
constexpr int TooManyRequests = 429;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

/// The `index`th of the attacker's addresses, which go round the networks in turn.
std::string AttackerAddress(int index) {
    return fmt::format("127.0.{}.{}", FirstNetwork + index % Networks, 1 + index / Networks);
}

/// Posts from `from` and gives the HTTP status, 0 without an answer, and the answer's body.
template <class Request>
std::pair<int, std::string> Post(int port, const std::string& from, const Request& request,
                                 const std::string& session = {}) {
    httplib::Client client("127.0.0.1", port);
    client.set_interface(from);
    client.set_connection_timeout(Patience);
    client.set_read_timeout(Patience);
    httplib::Headers headers;
    if (!session.empty()) headers.emplace("Authorization", "Bearer " + session);
    const httplib::Result answer = client.Post(Request::Path, headers, wire::ToJson(request), "application/json");
    if (!answer) return {0, {}};
    return {answer->status, answer->body};
}

/// A player who logs in with a password now and then while the attack lasts, and counts the answers.
class HonestPasswordLogins {
public:
    explicit HonestPasswordLogins(int port) : port(port) {
        Post(port, HonestAddress,
             Backend::Registration{
                 .username = HonestName, .password = HonestPassword, .requireBothUsernameAndEmail = false});
    }

    void RunUntil(Clock::time_point until) {
        thread = std::jthread([this, until] {
            for (Clock::time_point next = Clock::now(); next < until; next += HonestInterval) {
                std::this_thread::sleep_until(next);
                ++asked;
                const auto [status, body] =
                    Post(port, HonestAddress, Backend::PasswordLogin{"", HonestName, HonestPassword});
                answered += status == HttpOk && wire::FromJson<Backend::LoginResult>(body) ? 1 : 0;
            }
        });
    }

    /// As answered/asked, once it is done.
    std::string Tally() {
        thread = {};
        return fmt::format("{}/{}", answered.load(), asked.load());
    }

private:
    const int port;
    std::atomic<int> asked = 0;
    std::atomic<int> answered = 0;
    std::jthread thread;
};

/// `addresses` clients, each from an address of its own, run `attempt` as fast as the server answers, while an honest
/// player logs in with a password. `attempt` gives the HTTP status.
AttackOutcome Flood(const AttackTarget& target, int addresses,
                    const std::function<int(const std::string& from, int client, int i)>& attempt,
                    const std::function<void(AttackOutcome&)>& finish = {}) {
    HonestPasswordLogins honest(target.port);
    std::atomic<int> posted = 0;
    std::atomic<int> accepted = 0;
    std::atomic<int> limited = 0;
    target.ready();
    honest.RunUntil(target.until);
    const Clock::time_point start = Clock::now();
    {
        std::vector<std::jthread> clients;
        clients.reserve(static_cast<std::size_t>(addresses));
        for (int c = 0; c < addresses; ++c) {
            clients.emplace_back([&, c] {
                const std::string from = AttackerAddress(c);
                for (int i = 0; Clock::now() < target.until; ++i) {
                    const int status = attempt(from, c, i);
                    ++posted;
                    accepted += status == HttpOk ? 1 : 0;
                    limited += status == TooManyRequests ? 1 : 0;
                }
            });
        }
    }
    AttackOutcome outcome{posted / Seconds(start), {{"accepted", accepted}, {"limited", limited}}};
    outcome.notes["passwordLogins"] = honest.Tally();
    if (finish) finish(outcome);
    return outcome;
}

AttackOutcome GuessingEverywhere(const AttackTarget& target) {
    return Flood(target, 64, [&](const std::string& from, int client, int i) {
        return Post(target.port, from, Backend::PasswordLogin{"", HonestName, fmt::format("guess {} {}", client, i)})
            .first;
    });
}

AttackOutcome RegisteringEverywhere(const AttackTarget& target) {
    return Flood(target, 256, [&](const std::string& from, int client, int i) {
        return Post(target.port, from,
                    Backend::Registration{.username = fmt::format("flood {} {}", client, i),
                                          .password = "a password of the flood",
                                          .requireBothUsernameAndEmail = false})
            .first;
    });
}

/// Players that the accounts of the flood have brought into the room service, through relays that give each its own
/// address in the attacker's networks.
class Arrivals {
public:
    explicit Arrivals(int port) {
        for (int n = 0; n < Networks; ++n) {
            relays.emplace_back(port, AddressSpread{.addresses = 16, .prefixes = 1, .firstPrefix = FirstNetwork + n});
        }
    }

    void Add(const std::string& playerId, const std::string& token) {
        const std::lock_guard lock(mutex);
        waiting.push_back({wire::ProtocolVersion, AttackApplication, "1", CloudRegionCode::eu, {playerId, token}});
    }

    /// Connects those that have come since, greets the server and keeps the connections alive.
    void Pump() {
        {
            const std::lock_guard lock(mutex);
            for (wire::Hello& hello : waiting) {
                const SpreadRelay& relay =
                    *std::next(relays.begin(), static_cast<long>(clients.size() % relays.size()));
                clients.push_back({std::make_unique<WireClient>(relay.Port()), std::move(hello)});
            }
            waiting.clear();
        }
        for (Client& client : clients) {
            client.connection->Poll();
            if (!client.isGreeted && client.connection->IsConnected()) {
                client.connection->Send(client.hello);
                client.isGreeted = true;
            }
            for (; !client.connection->inbox.empty(); client.connection->inbox.pop_front())
                admitted += std::holds_alternative<wire::Welcome>(client.connection->inbox.front()) ? 1 : 0;
        }
    }

    int Admitted() const { return admitted; }

private:
    struct Client {
        std::unique_ptr<WireClient> connection;
        wire::Hello hello;
        bool isGreeted = false;
    };

    std::list<SpreadRelay> relays;
    std::mutex mutex;
    std::vector<wire::Hello> waiting;
    std::list<Client> clients;
    int admitted = 0;
};

AttackOutcome AccountsEverywhere(const AttackTarget& target) {
    Arrivals arrivals(target.port);
    std::atomic<bool> isDone = false;
    std::jthread pump([&] {
        while (!isDone) {
            arrivals.Pump();
            std::this_thread::sleep_for(2ms);
        }
    });
    AttackOutcome outcome = Flood(target, 64, [&](const std::string& from, int client, int i) {
        const auto [status, body] =
            Post(target.port, from,
                 Backend::DeviceLogin{.deviceId = fmt::format("flood-{}-{:012}", client, i), .createAccount = true});
        const auto login = wire::FromJson<Backend::LoginResult>(body);
        if (status != HttpOk || !login) return status;
        const auto token = wire::FromJson<Backend::RoomTokenResult>(
            Post(target.port, from, Backend::GetRoomToken{AttackApplication}, login->session).second);
        if (token) arrivals.Add(login->playerId, token->token);
        return status;
    });
    // Those that came last get their answer.
    std::this_thread::sleep_for(1s);
    isDone = true;
    pump = {};
    outcome.seen["admitted"] = arrivals.Admitted();
    return outcome;
}

/// Connections that never send a byte, reopened as soon as they are closed, while an honest player logs in with a
/// password: each login has to wait for its digest while they arrive.
AttackOutcome IdleLoginsSpread(const AttackTarget& target) {
    constexpr int Connections = 400;
    constexpr int Addresses = 100;
    HonestPasswordLogins honest(target.port);
    std::vector<int> held;
    int opened = 0;
    for (; opened < Connections; ++opened)
        held.push_back(TcpSocketAt(AttackerAddress(opened % Addresses), target.port));
    target.ready();
    honest.RunUntil(target.until);
    const Clock::time_point start = Clock::now();
    while (Clock::now() < target.until) {
        for (std::size_t i = 0; i < held.size(); ++i) {
            if (!IsClosed(held[i])) continue;
            close(held[i]);
            held[i] = TcpSocketAt(AttackerAddress(static_cast<int>(i) % Addresses), target.port);
            ++opened;
        }
        std::this_thread::sleep_for(10ms);
    }
    for (const int socket : held) close(socket);
    AttackOutcome outcome{opened / Seconds(start)};
    outcome.notes["passwordLogins"] = honest.Tally();
    return outcome;
}

}  // namespace

std::vector<Attack> LoginAttacks() {
    return {
        {"accounts-everywhere",
         "64 addresses in 4 networks that make device accounts as fast as they are answered, and bring each in as a "
         "player",
         AccountsEverywhere},
        {"guessing-everywhere", "64 addresses in 4 networks that guess one player's password in parallel",
         GuessingEverywhere},
        {"registering-everywhere", "256 addresses in 4 networks that register as fast as they are answered",
         RegisteringEverywhere},
        {"idle-logins-spread", "400 idle login connections from 100 addresses in 4 networks, reopened when closed",
         IdleLoginsSpread},
    };
}
