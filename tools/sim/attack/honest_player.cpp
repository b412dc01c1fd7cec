#include "sim/attack/honest_player.h"

#include <httplib.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <thread>

#include "platform/wire/account_records.h"
#include "platform/wire/json.h"
#include "sim/attack/wire_client.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto ConnectPatience = 5s;
constexpr auto RoundLength = 2s;
constexpr auto InputInterval = std::chrono::microseconds(16'667);
constexpr std::uint8_t InputCode = 1;
constexpr std::uint8_t AnswerCode = 2;

template <class Request>
std::optional<typename Request::Result> Post(int port, const Request& request, const std::string& session = {}) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(ConnectPatience);
    client.set_read_timeout(ConnectPatience);
    httplib::Headers headers;
    if (!session.empty()) headers.emplace("Authorization", "Bearer " + session);
    const httplib::Result answer = client.Post(Request::Path, headers, wire::ToJson(request), "application/json");
    if (!answer || answer->status != 200) return std::nullopt;
    return wire::FromJson<typename Request::Result>(answer->body);
}

/// Logs in as the device, and enters the room service.
std::unique_ptr<WireClient> Arrive(int port, const std::string& device) {
    const Clock::time_point deadline = Clock::now() + ConnectPatience;
    const auto login = Post(port, Backend::DeviceLogin{.deviceId = device, .createAccount = true});
    if (!login) return nullptr;
    const auto token = Post(port, Backend::GetRoomToken{AttackApplication}, login->session);
    if (!token) return nullptr;
    auto client = std::make_unique<WireClient>(port);
    if (!client->AwaitConnection(deadline)) return nullptr;
    client->Send(wire::Hello{
        wire::ProtocolVersion, AttackApplication, "1", CloudRegionCode::eu, {login->playerId, token->token}});
    if (!client->Await<wire::Welcome>(deadline)) return nullptr;
    return client;
}

constexpr const char* PasswordPlayer = "honest-password-player";
constexpr const char* Password = "an honest player's long password";

std::string Stamp(int sequence) { return std::to_string(sequence); }

std::optional<double> Percentile95(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 95 / 100)];
}

}  // namespace

bool HonestPlayers::Register() const {
    return Post(port,
                Backend::Registration{
                    .username = PasswordPlayer, .password = Password, .requireBothUsernameAndEmail = false})
        .has_value();
}

void HonestPlayers::LogInWithPassword(HonestReport& report) {
    ++report.passwordLoginsAsked;
    if (Post(port, Backend::PasswordLogin{.username = PasswordPlayer, .password = Password}))
        ++report.passwordLoginsAnswered;
}

HonestReport HonestPlayers::PlayUntil(Clock::time_point end) {
    HonestReport report;
    std::vector<double> roundTrips;
    while (Clock::now() < end) {
        ++round;
        ++report.rounds;
        const Clock::time_point started = Clock::now();
        std::unique_ptr<WireClient> host = Arrive(port, "honest-host-device-0001");
        std::unique_ptr<WireClient> guest = host ? Arrive(port, "honest-guest-device-0001") : nullptr;
        report.connectSeconds =
            std::max(report.connectSeconds, std::chrono::duration<double>(Clock::now() - started).count());
        if (!guest) {
            ++report.failures;
            continue;
        }
        const std::string room = "honest " + std::to_string(round);
        const Clock::time_point deadline = Clock::now() + ConnectPatience;
        host->Send(wire::CreateRoom{room});
        guest->Send(wire::WatchRoomList());
        if (!host->Await<wire::EnteredRoom>(deadline) || !guest->Await<wire::RoomList>(deadline)) {
            ++report.failures;
            continue;
        }
        guest->Send(wire::JoinRoom{room});
        if (!guest->Await<wire::EnteredRoom>(deadline)) {
            ++report.failures;
            continue;
        }

        std::map<int, Clock::time_point> unanswered;
        int sequence = 0;
        const Clock::time_point roundEnd = std::min(end, Clock::now() + RoundLength);
        for (Clock::time_point nextInput = Clock::now(); Clock::now() < roundEnd;) {
            if (Clock::now() >= nextInput) {
                nextInput += InputInterval;
                unanswered[++sequence] = Clock::now();
                host->Send(wire::RoomEvent{0, InputCode, Stamp(sequence)});
            }
            guest->Poll();
            for (; !guest->inbox.empty(); guest->inbox.pop_front()) {
                const auto* input = std::get_if<wire::RoomEvent>(&guest->inbox.front());
                if (input && input->code == InputCode) guest->Send(wire::RoomEvent{0, AnswerCode, input->content});
            }
            host->Poll();
            for (; !host->inbox.empty(); host->inbox.pop_front()) {
                const auto* answer = std::get_if<wire::RoomEvent>(&host->inbox.front());
                if (!answer || answer->code != AnswerCode) continue;
                const auto sent = unanswered.find(std::atoi(answer->content.c_str()));
                if (sent == unanswered.end()) continue;
                roundTrips.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent->second).count());
                unanswered.erase(sent);
            }
            if (host->HasEnded() || guest->HasEnded()) break;
            std::this_thread::sleep_for(200us);
        }
        for (const auto& [number, sent] : unanswered)
            roundTrips.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        if (host->HasEnded() || guest->HasEnded()) ++report.failures;
        // After the round, so that a slow answer holds up no input.
        if (logsInWithPassword) LogInWithPassword(report);
    }
    report.p95Milliseconds = Percentile95(roundTrips);
    return report;
}
