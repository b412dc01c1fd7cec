#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <list>
#include <semaphore>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/temp_folder.h"
#include "platform/wire/account_records.h"
#include "platform/wire/json.h"
#include "platform/wire/secrets.h"
#include "server/account_names.h"
#include "server/database.h"
#include "server/login_limits.h"
#include "server/server.h"
#include "sim/server_process.h"

namespace {

using namespace std::chrono_literals;
using namespace Backend;
using Clock = std::chrono::steady_clock;
using RateLimitClock = server::RateLimit::Clock;

TEST(LoginLimits, RatesRefillOverTimeAndEachAddressHasItsOwn) {
    server::RateLimit limit(3, 2s);
    const Clock::time_point start = Clock::now();
    const struct {
        const char* address;
        Clock::duration after;
        std::chrono::seconds wait;
    } steps[] = {
        {"a", 0s, 0s}, {"a", 0s, 0s}, {"a", 0s, 0s}, {"a", 0s, 2s},  {"b", 0s, 0s},
        {"a", 1s, 1s}, {"a", 2s, 0s}, {"a", 2s, 2s}, {"a", 10s, 0s}, {"a", 10s, 0s},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(limit.Take(step.address, start + step.after), step.wait)
            << step.address << " after " << std::chrono::duration<double>(step.after).count();
    }
}

TEST(LoginLimits, ConnectionsAreBoundedByAddressAndTheOldestWaitingGivesWayWhenAllAreTaken) {
    std::vector<int> cutOff;
    server::ConnectionLimits limits(2, 3, 3, [&cutOff](int connection) { cutOff.push_back(connection); });
    EXPECT_TRUE(limits.Open("a", 1) && limits.Open("a", 2));
    EXPECT_FALSE(limits.Open("a", 3));
    EXPECT_TRUE(limits.Open("b", 4));
    limits.Received(1);
    // Full: the oldest that is still sending gives way, and its address may open another.
    EXPECT_TRUE(limits.Open("c", 5));
    EXPECT_THAT(cutOff, testing::ElementsAre(2));
    limits.Close(2);
    EXPECT_TRUE(limits.Open("a", 6));
    EXPECT_THAT(cutOff, testing::ElementsAre(2, 4));
    // All that are left have sent their requests.
    limits.Received(5);
    limits.Received(6);
    EXPECT_FALSE(limits.Open("d", 7));
    limits.Close(6);
    limits.Close(7);
    EXPECT_TRUE(limits.Open("d", 8));
    EXPECT_EQ(cutOff.size(), 2u);
}

TEST(LoginLimits, NetworksAreTheirAddressesFirstBits) {
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.40.7", "127.0.40.0/24"},
        {"10.1.2.255", "10.1.2.0/24"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"not an address", "not an address"},
    };
    for (const auto& [address, network] : cases) EXPECT_EQ(server::NetworkOf(address), network) << address;
}

TEST(LoginLimits, AWholeRequestNeverGivesWayAndIdleOnesOfTheFullestNetworkGoFirst) {
    std::vector<int> cutOff;
    server::ConnectionLimits limits(4, 3, 4, [&cutOff](int connection) { cutOff.push_back(connection); });
    ASSERT_TRUE(limits.Open("10.0.0.1", 1));
    limits.Began(1);
    ASSERT_TRUE(limits.Open("10.0.0.2", 2));
    limits.Received(2);
    ASSERT_TRUE(limits.Open("10.0.1.1", 3));
    ASSERT_TRUE(limits.Open("10.0.0.3", 4));
    // Its network is full: one of its own gives way, the idle one before the older one that is sending.
    EXPECT_TRUE(limits.Open("10.0.0.4", 5));
    EXPECT_THAT(cutOff, testing::ElementsAre(4));
    // The service is full: of the idle ones, that of the fuller network.
    EXPECT_TRUE(limits.Open("10.0.2.1", 6));
    EXPECT_THAT(cutOff, testing::ElementsAre(4, 5));
    for (const int whole : {1, 3, 6}) limits.Received(whole);
    EXPECT_FALSE(limits.Open("10.0.3.1", 7));
    EXPECT_EQ(cutOff.size(), 2u);
}

TEST(LoginLimits, ANetworkSharesOneAllowanceAndOneShareOfThePlayers) {
    using namespace std::chrono;
    server::SpreadRateLimit rate({2, 10s}, {3, 10s});
    const RateLimitClock::time_point now = RateLimitClock::now();
    const std::pair<const char*, bool> takes[] = {
        {"10.0.0.1", true}, {"10.0.0.1", true},  {"10.0.0.1", false},
        {"10.0.0.2", true}, {"10.0.0.2", false}, {"10.0.1.1", true},
    };
    for (const auto& [address, allowed] : takes) EXPECT_EQ(rate.Take(address, now) == 0s, allowed) << address;
    // The address that the network refused was not charged for it.
    EXPECT_EQ(rate.Take("10.0.0.2", now + 10s), 0s);

    server::AdmissionLimits players(2, 3);
    const std::pair<const char*, bool> arrivals[] = {
        {"10.0.0.1", true}, {"10.0.0.1", true},  {"10.0.0.1", false},
        {"10.0.0.2", true}, {"10.0.0.3", false}, {"10.0.1.1", true},
    };
    for (const auto& [address, allowed] : arrivals) EXPECT_EQ(players.Admit(address), allowed) << address;
    players.Leave("10.0.0.1");
    EXPECT_TRUE(players.Admit("10.0.0.3"));
}

TEST(LoginLimits, HashingTurnsGoRoundTheNetworksAndAFewWaitForEach) {
    server::HashingShare share(1, 1, 3);
    std::mutex mutex;
    std::vector<std::string> order;
    std::binary_semaphore holding(0);
    std::jthread holder([&] { share.Run("10.0.0.1", 5s, [&] { holding.acquire(); }); });
    std::this_thread::sleep_for(50ms);
    std::vector<std::jthread> waiters;
    for (const char* address : {"10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.1.1"}) {
        waiters.emplace_back([&, address] {
            share.Run(address, 5s, [&] {
                const std::lock_guard lock(mutex);
                order.emplace_back(address);
            });
        });
        std::this_thread::sleep_for(30ms);
    }
    // Too many of that address or network wait already.
    EXPECT_FALSE(share.Run("10.0.0.5", 5s, [] {}));
    EXPECT_FALSE(share.Run("10.0.1.1", 5s, [] {}));
    holding.release();
    waiters.clear();
    EXPECT_THAT(order, testing::ElementsAre("10.0.0.2", "10.0.1.1", "10.0.0.3", "10.0.0.4"));
}

/// A TCP connection from a loopback address of its own.
class Socket {
public:
    Socket(const char* from, int port) : number(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &address.sin_addr);
        const bool isBound = bind(number, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connected = isBound && connect(number, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Socket() { close(number); }
    Socket(const Socket&) = delete;

    void Send(std::string_view bytes) const { send(number, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// What arrives before the server hangs up, or nothing when it is still open after `patience`.
    std::optional<std::string> ReadToEnd(Clock::duration patience) const {
        std::string received;
        const Clock::time_point deadline = Clock::now() + patience;
        for (;;) {
            pollfd polled{number, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms || poll(&polled, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            std::array<char, 4096> bytes{};
            const ssize_t size = recv(number, bytes.data(), bytes.size(), 0);
            if (size <= 0) return received;
            received.append(bytes.data(), static_cast<std::size_t>(size));
        }
    }

    const int number;
    bool connected = false;
};

/// Posts a request, from `from` when it is given, and gives the answer or the error; `status` gets the HTTP status.
template <class Request>
std::variant<typename Request::Result, Error> Ask(int port, const Request& request, const std::string& from = {},
                                                  int* status = nullptr) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10s);
    if (!from.empty()) client.set_interface(from);
    const httplib::Result answer = client.Post(Request::Path, wire::ToJson(request), "application/json");
    if (!answer) return Error{ErrorCode::ConnectionError, httplib::to_string(answer.error())};
    if (answer->status == 200) return wire::FromJson<typename Request::Result>(answer->body).value();
    if (status) *status = answer->status;
    return wire::FromJson<Error>(answer->body).value_or(Error{});
}

template <class Answer>
ErrorCode CodeOf(const Answer& answer) {
    return std::holds_alternative<Error>(answer) ? std::get<Error>(answer).code : ErrorCode::Unknown;
}

template <class Answer>
bool IsLogin(const Answer& answer) {
    return std::holds_alternative<LoginResult>(answer);
}

class LoginService : public testing::Test {
protected:
    template <class Request>
    std::variant<typename Request::Result, Error> Ask(const Request& request) {
        return ::Ask(server.Port(), request, {}, &lastStatus);
    }
    template <class Request>
    ErrorCode ErrorOf(const Request& request) {
        return CodeOf(Ask(request));
    }
    static DeviceLogin Device(int number) {
        return {.deviceId = fmt::format("device-{:016}", number), .createAccount = true};
    }
    static Registration Register(const std::string& username) {
        return {.username = username, .password = "lovelace", .requireBothUsernameAndEmail = false};
    }

    ServerProcess server;
    int lastStatus = 0;
};

TEST_F(LoginService, SlowAndIdleClientsAreCutOffWithoutDelayingOthers) {
    const std::string head =
        fmt::format("POST {} HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n", DeviceLogin::Path);
    // One more than an address may have open: one of them is told so at once.
    std::list<Socket> idle;
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(idle.emplace_back("127.0.0.2", server.Port()).connected);
    std::this_thread::sleep_for(500ms);
    int refused = 0;
    for (auto socket = idle.begin(); socket != idle.end();) {
        const std::optional<std::string> answer = socket->ReadToEnd(10ms);
        refused += answer && answer->starts_with("HTTP/1.1 503") ? 1 : 0;
        socket = answer ? idle.erase(socket) : std::next(socket);
    }
    EXPECT_EQ(refused, 1);

    const Socket slow("127.0.0.3", server.Port());
    const Clock::time_point start = Clock::now();
    bool isCutOff = false;
    for (const char byte : head) {
        slow.Send({&byte, 1});
        if (slow.ReadToEnd(300ms)) {
            isCutOff = true;
            break;
        }
    }
    EXPECT_TRUE(isCutOff);
    EXPECT_LT(Clock::now() - start, 5s);
    for (const Socket& socket : idle) EXPECT_TRUE(socket.ReadToEnd(1s)) << "an idle connection outlived its deadline";

    const Clock::time_point asked = Clock::now();
    EXPECT_TRUE(std::holds_alternative<LoginResult>(Ask(Device(1))));
    EXPECT_LT(Clock::now() - asked, 1s);
}

TEST_F(LoginService, IdleClientsFromManyAddressesGiveWayToANewOne) {
    std::list<Socket> idle;
    for (int i = 0; i < 136; ++i) {
        ASSERT_TRUE(idle.emplace_back(fmt::format("127.0.1.{}", 1 + i / 8).c_str(), server.Port()).connected);
    }
    std::this_thread::sleep_for(200ms);
    const Clock::time_point asked = Clock::now();
    EXPECT_TRUE(std::holds_alternative<LoginResult>(Ask(Device(1))));
    EXPECT_LT(Clock::now() - asked, 1s);
}

TEST_F(LoginService, EachAddressGetsOnlyAFewNewAccountsAndPasswordAttempts) {
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(std::holds_alternative<LoginResult>(Ask(Device(i))));
    const auto refused = Ask(Device(10));
    ASSERT_TRUE(std::holds_alternative<Error>(refused));
    EXPECT_EQ(std::get<Error>(refused).code, ErrorCode::LimitExceeded);
    EXPECT_THAT(std::get<Error>(refused).message, testing::HasSubstr("Try again in"));
    EXPECT_EQ(lastStatus, 429);
    EXPECT_EQ(ErrorOf(Registration{.username = "ada", .password = "lovelace", .requireBothUsernameAndEmail = false}),
              ErrorCode::LimitExceeded);
    // Logging in to an account that is there makes none.
    EXPECT_TRUE(std::holds_alternative<LoginResult>(Ask(Device(3))));

    // Each guess takes a while to check, in which the allowance grows a little.
    int guesses = 0;
    const Clock::time_point guessing = Clock::now();
    while (guesses < 40 && ErrorOf(PasswordLogin{"", "ada", "guess"}) == ErrorCode::InvalidUsernameOrPassword)
        ++guesses;
    EXPECT_GE(guesses, 10);
    // One more for every two seconds.
    EXPECT_LE(guesses, 11 + (Clock::now() - guessing) / 2s);
    EXPECT_EQ(lastStatus, 429);
}

TEST_F(LoginService, APasswordLoginThatHasArrivedIsAnsweredWhateverComesAfterIt) {
    ASSERT_TRUE(IsLogin(Ask(Register("ada"))));
    std::variant<LoginResult, Error> answer = Error{};
    std::jthread login([&] { answer = ::Ask(server.Port(), PasswordLogin{"", "ada", "lovelace"}); });
    std::this_thread::sleep_for(50ms);
    // While its digest is made, more idle connections than the service has places, from many networks.
    std::list<Socket> idle;
    for (int i = 0; i < 160; ++i)
        idle.emplace_back(fmt::format("127.0.{}.{}", 50 + i / 6, 1 + i % 6).c_str(), server.Port());
    login.join();
    EXPECT_TRUE(IsLogin(answer)) << std::get<Error>(answer).message;
}

TEST_F(LoginService, GuessersFromManyAddressesSlowOnlyThemselves) {
    ASSERT_TRUE(IsLogin(Ask(Register("ada"))));
    std::atomic<bool> stop = false;
    constexpr int Guessers = 32;
    std::vector<std::jthread> guessers;
    guessers.reserve(Guessers);
    for (int i = 0; i < Guessers; ++i) {
        guessers.emplace_back([&, from = fmt::format("127.0.{}.{}", 60 + i / 16, 1 + i % 16)] {
            while (!stop) ::Ask(server.Port(), PasswordLogin{"", "ada", "guess"}, from);
        });
    }
    std::this_thread::sleep_for(300ms);
    for (int i = 0; i < 3; ++i) {
        const Clock::time_point asked = Clock::now();
        const auto answer = ::Ask(server.Port(), PasswordLogin{"", "ada", "lovelace"}, "127.0.0.9");
        EXPECT_TRUE(IsLogin(answer)) << std::get<Error>(answer).message;
        EXPECT_LT(Clock::now() - asked, 2s);
    }
    stop = true;
}

TEST(AccountNames, LookalikesShareAKeyAndControlCharactersAreRefused) {
    const std::string alice = server::ReadAccountName("Alice").value().key;
    for (const char* lookalike :
         {"Alice ", " alice", "\u00a0ALICE\u3000", "Al\u00edce", "Ali\u0301ce", "\uff21lice", "\u00c0lice"}) {
        const auto name = server::ReadAccountName(lookalike);
        ASSERT_TRUE(name) << lookalike;
        EXPECT_EQ(name->key, alice) << lookalike;
    }
    EXPECT_EQ(server::ReadAccountName("  Ada  Lovelace ").value().shown, "Ada  Lovelace");
    EXPECT_EQ(server::ReadAccountName("Ada  Lovelace").value().key,
              server::ReadAccountName("ada lovelace").value().key);
    EXPECT_NE(server::ReadAccountName("Alicia").value().key, alice);
    for (const std::string& refused : {std::string("Al\0ice", 6), std::string("Ali\tce"), std::string("Ali\u200bce"),
                                       std::string("Ali\u202ece"), std::string("Al\xc3"),
                                       std::string("Al\xc0\xaf"
                                                   "ce"),
                                       std::string("\xed\xa0\x80")}) {
        EXPECT_FALSE(server::ReadAccountName(refused)) << refused;
    }
}

TEST_F(LoginService, ANewNameMustNotLookLikeOneThatIsTakenNorHoldANul) {
    ASSERT_TRUE(IsLogin(Ask(Register("Alice"))));
    const std::pair<std::string, ErrorCode> cases[] = {
        {"Alice ", ErrorCode::UsernameNotAvailable},
        {"Al\u00edce", ErrorCode::UsernameNotAvailable},
        {std::string("Alice\0", 6), ErrorCode::InvalidParams},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(Name(ErrorOf(Register(name))), Name(code)) << name;
    // Names are kept trimmed, and found so.
    const auto bob = Ask(Register(" Bob "));
    ASSERT_TRUE(IsLogin(bob));
    EXPECT_EQ(std::get<LoginResult>(Ask(PasswordLogin{"", "Bob", "lovelace"})).playerId,
              std::get<LoginResult>(bob).playerId);
}

TEST(LoginFiles, AccountsKeptByAnOlderServerStillLogInAndKeepTheirNames) {
    const char* const olderSchema = R"(
        CREATE TABLE players (
            id TEXT PRIMARY KEY, device_digest TEXT UNIQUE, username TEXT UNIQUE COLLATE NOCASE, email TEXT,
            display_name TEXT, salt TEXT, password_digest TEXT);
    )";
    const TempFolder folder;
    {
        const auto records = server::Database::Open(folder.path + "/accounts.sqlite", olderSchema);
        ASSERT_TRUE(records);
        const std::string salt = "0123456789abcdef";
        for (const char* name : {"Carol ", "carol"}) {
            ASSERT_TRUE(records->Run("INSERT INTO players (id, username, salt, password_digest) VALUES (?, ?, ?, ?)",
                                     {name, name, salt, wire::PasswordDigest(salt, "a long secret")}));
        }
    }
    ServerProcess server([&](server::Options& options) { options.dataFolder = folder.path; });
    for (const char* name : {"Carol ", "carol"}) {
        const auto login = Ask(server.Port(), PasswordLogin{"", name, "a long secret"});
        ASSERT_TRUE(IsLogin(login)) << name;
        EXPECT_EQ(std::get<LoginResult>(login).playerId, name);
    }
    EXPECT_EQ(Name(CodeOf(Ask(server.Port(), Registration{.username = "CAROL",
                                                          .password = "a long secret",
                                                          .requireBothUsernameAndEmail = false}))),
              Name(ErrorCode::UsernameNotAvailable));
}

/// Writes a key and a certificate for 127.0.0.1 that signs itself.
void WriteCertificate(const std::string& certificate, const std::string& key) {
    EVP_PKEY* pair = EVP_EC_gen("P-256");
    X509* signed_ = X509_new();
    X509_set_version(signed_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(signed_), 1);
    X509_gmtime_adj(X509_getm_notBefore(signed_), 0);
    X509_gmtime_adj(X509_getm_notAfter(signed_), 3600);
    X509_set_pubkey(signed_, pair);
    X509_NAME* name = X509_get_subject_name(signed_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(signed_, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, signed_, signed_, nullptr, nullptr, 0);
    X509_EXTENSION* alternative = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(signed_, alternative, -1);
    X509_EXTENSION_free(alternative);
    X509_sign(signed_, pair, EVP_sha256());
    FILE* file = std::fopen(certificate.c_str(), "w");
    PEM_write_X509(file, signed_);
    std::fclose(file);
    file = std::fopen(key.c_str(), "w");
    PEM_write_PrivateKey(file, pair, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
    X509_free(signed_);
    EVP_PKEY_free(pair);
}

/// A server with a certificate that signs itself.
class LoginOverHttps : public testing::Test {
protected:
    static std::string Written(const std::string& certificate, const std::string& key) {
        WriteCertificate(certificate, key);
        return certificate;
    }

    const TempFolder folder;
    const std::string key = folder.path + "/key.pem";
    const std::string certificate = Written(folder.path + "/certificate.pem", key);
    ServerProcess server{[this](server::Options& options) {
        options.certificate = certificate;
        options.certificateKey = key;
    }};
};

TEST_F(LoginOverHttps, AnswersWithinTheDeadlineAndCutsOffAHandshakeThatNeverComes) {
    ASSERT_NE(server.Port(), 0);
    const Socket silent("127.0.0.4", server.Port());

    httplib::SSLClient client("127.0.0.1", server.Port());
    client.set_ca_cert_path(certificate);
    client.enable_server_certificate_verification(true);
    const httplib::Result answer = client.Post(
        DeviceLogin::Path, wire::ToJson(DeviceLogin{.deviceId = "device-0000000000000001", .createAccount = true}),
        "application/json");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    EXPECT_TRUE(wire::FromJson<LoginResult>(answer->body));
    EXPECT_TRUE(silent.ReadToEnd(5s)) << "the server waited for the handshake past its deadline";
}

TEST_F(LoginOverHttps, IdleConnectionsFromAHundredAddressesLeaveEveryPasswordLoginAnswered) {
    ASSERT_NE(server.Port(), 0);
    const auto post = [&](const auto& request) {
        httplib::SSLClient client("127.0.0.1", server.Port());
        client.set_ca_cert_path(certificate);
        client.enable_server_certificate_verification(true);
        client.set_read_timeout(10s);
        const httplib::Result answer =
            client.Post(std::decay_t<decltype(request)>::Path, wire::ToJson(request), "application/json");
        return answer && answer->status == 200 && wire::FromJson<LoginResult>(answer->body);
    };
    ASSERT_TRUE(post(Registration{.username = "ada", .password = "lovelace", .requireBothUsernameAndEmail = false}));

    std::atomic<bool> stop = false;
    std::jthread idle([&] {
        constexpr int Connections = 400;
        const auto from = [](int i) { return fmt::format("127.0.{}.{}", 80 + i % 4, 1 + i % 100 / 4); };
        std::vector<std::unique_ptr<Socket>> held;
        held.reserve(Connections);
        for (int i = 0; i < Connections; ++i) held.push_back(std::make_unique<Socket>(from(i).c_str(), server.Port()));
        while (!stop) {
            for (int i = 0; i < Connections && !stop; ++i) {
                if (held[i]->ReadToEnd(1ms)) held[i] = std::make_unique<Socket>(from(i).c_str(), server.Port());
            }
        }
    });
    std::this_thread::sleep_for(500ms);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(post(PasswordLogin{"", "ada", "lovelace"})) << i;
    stop = true;
}

TEST(LoginFiles, OnlyTheServersUserMayReadTheRecordsAndTheKey) {
    const TempFolder folder;
    const std::string key = folder.path + "/key";
    Files::Replace(key, std::string(40, 'k'), 0644);
    {
        ServerProcess server([&](server::Options& options) {
            options.dataFolder = folder.path;
            options.tokenKeyFile = key;
        });
        ASSERT_NE(server.Port(), 0);
        httplib::Client client("127.0.0.1", server.Port());
        ASSERT_TRUE(client.Post(DeviceLogin::Path,
                                wire::ToJson(DeviceLogin{.deviceId = "device-0000000000000001", .createAccount = true}),
                                "application/json"));
    }
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
        ++files;
        const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
        EXPECT_EQ(file.status().permissions() & others, std::filesystem::perms::none) << file.path();
    }
    EXPECT_GE(files, 2);
}

TEST(LoginFiles, AKeyOrTitleFileTooLargeIsRefusedUnread) {
    const TempFolder folder;
    const std::string huge = folder.path + "/huge";
    ASSERT_TRUE(Files::Replace(huge, "", 0600));
    std::filesystem::resize_file(huge, std::uintmax_t{300} << 20);
    for (const bool isKey : {true, false}) {
        SCOPED_TRACE(isKey ? "key" : "title");
        server::Options options;
        options.dataFolder = folder.path + "/data";
        (isKey ? options.tokenKeyFile : options.titleFile) = huge;
        const Log::Capture log;
        EXPECT_EQ(server::Server::Start(options), nullptr);
        EXPECT_EQ(log.Count(huge + (isKey ? " is larger than" : ": expected a JSON file of at most")), 1);
    }
}

}  // namespace
