/*
 * Runs the game's account and room clients against a real server process on the local machine.
 * Requests and callbacks do not arrive by themselves: the helpers run frames or pump the room
 * handler until an answer, an event or a time limit is reached. Room events are gathered as words,
 * so that a test can compare which came and in what order. Several tests stop the server and start
 * another in the middle, to see what lasts and how the clients recover.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/config.h"
#include "online/photon_multiplayer_api.h"
#include "platform/accounts/backend.h"
#include "platform/accounts/device.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/rooms/photon_handler.h"
#include "platform/rooms/photon_network.h"
#include "platform/rooms/room_callbacks.h"
#include "platform/storage/deployment.h"
#include "server/server.h"
#include "sim/server_process.h"
#include "support/raw_client.h"
#include "support/runtime_fixture.h"

namespace {

using namespace Backend;
using testing::ElementsAre;

// Turns each room callback into a word, in the order of arrival. The lobby's entry also holds the
// size of the room list at that moment, so a test sees that the list is there when the callback
// comes.
class Listener : public RoomCallbacks {
public:
    std::vector<std::string> heard;

    void OnJoinedLobby() override { heard.push_back(fmt::format("lobby of {}", PhotonNetwork::GetRoomList().size())); }
    void OnLeftLobby() override { heard.emplace_back("left lobby"); }
    void OnJoinedRoom() override { heard.emplace_back("room"); }
    void OnLeftRoom() override { heard.emplace_back("left room"); }
    void OnFailedToConnectToPhoton(DisconnectCause /*cause*/) override { heard.emplace_back("unreachable"); }
    void OnDisconnectedFromPhoton() override { heard.emplace_back("disconnected"); }
};

class ServerClients : public RuntimeTest {
protected:
    void StartServer(const std::function<void(server::Options&)>& adjust) {
        // The new process is started before the old one is released by the assignment. A test that
        // reuses the data folder or the port therefore sets server to null first.
        server = std::make_unique<ServerProcess>(adjust);
        // The address can be set only now, as the port is known once the server runs.
        Deployment::Set("server.address", fmt::format("127.0.0.1:{}", server->Port()));
    }

    /// The answer, or else nothing and `error`.
    template <class Request>
    std::optional<typename Request::Result> Ask(const Request& request) {
        std::optional<typename Request::Result> answer;
        // Cleared so that an error of an earlier request cannot end this wait.
        error.reset();
        Send(
            request, [&answer](const auto& result) { answer = result; }, [this](const Error& e) { error = e.code; });
        // The callbacks come while frames run. If neither comes in time, the result is empty and
        // error stays unset, which tells a lost answer from a refusal.
        Eventually([&] {
            RunFrames(1);
            return answer || error;
        });
        return answer;
    }

    std::vector<std::string> Hear(std::size_t count) {
        Eventually([&] {
            // Pumps at least once before looking, so Hear(0) means one pump and whatever it
            // brought.
            PhotonHandler::Ins->DoFixedUpdate();
            return listener->heard.size() >= count;
        });
        // Hands over the events and empties the list, so the next call reports what is new.
        return std::exchange(listener->heard, {});
    }

    std::unique_ptr<ServerProcess> server;
    std::optional<ErrorCode> error;
    Listener* listener = SceneObject::Create("Listener")->Add<Listener>();
};

TEST_F(ServerClients, AccountsOutliveTheServerWhichKeepsNoSecretInTheClear) {
    const TempFolder records;
    StartServer([&](server::Options& options) { options.dataFolder = records.path; });
    // No one has logged in yet, so even the catalog is refused.
    EXPECT_FALSE(Ask(GetCatalog()));
    EXPECT_EQ(error, ErrorCode::NotAuthenticated);

    // The name holds a quote and a comment mark, so it must be stored and found again as plain
    // data.
    const Registration ada{.username = "ada'; --", .password = "lovelace", .requireBothUsernameAndEmail = false};
    const std::string adaId = Ask(ada).value().playerId;
    const std::string boxer = Ask(GrantCharacter{"Rocky", "P_CHAR_BOXER_M"}).value().characterId;
    // The same name cannot be registered twice, and a wrong password is refused with its own
    // error.
    EXPECT_FALSE(Ask(ada));
    EXPECT_FALSE(Ask(PasswordLogin{"", ada.username, "babbage"}));
    EXPECT_EQ(error, ErrorCode::InvalidUsernameOrPassword);

    // This login replaces Ada's on the client, so her characters and their inventories are refused
    // from here on.
    const std::string deviceId =
        Ask(DeviceLogin{.deviceId = Device::UniqueIdentifier(), .createAccount = true}).value().playerId;
    EXPECT_FALSE(Ask(GetCharacters{adaId}));
    EXPECT_FALSE(Ask(GetCharacterInventory{boxer}));

    // The new server has a new key, so the client has to log in again by itself.
    server = nullptr;
    StartServer([&](server::Options& options) { options.dataFolder = records.path; });
    // Asked without a login beforehand: the answer must still be for the device's account, the
    // last one in use.
    EXPECT_EQ(Ask(GetPlayerInfo()).value().playerId, deviceId);
    EXPECT_EQ(Ask(PasswordLogin{"", ada.username, ada.password}).value().playerId, adaId);
    // The inventory is read as Ada again, and the granted character still has its one item.
    EXPECT_EQ(Ask(GetCharacterInventory{boxer}).value().inventory.size(), 1u);
    // Searches the raw bytes of each record file for the password and the device's identifier.
    for (const auto& file : std::filesystem::directory_iterator(records.path)) {
        const std::string bytes = Files::Read(file.path()).value();
        EXPECT_FALSE(Contains(bytes, ada.password) || Contains(bytes, Device::UniqueIdentifier())) << file;
    }
}

TEST_F(ServerClients, TheRoomClientCallsBackOnlyInARunningPump) {
    StartServer([](server::Options& options) { options.rules.allowGuests = true; });
    RawClient host(server->Port());
    // A guest greeting without credentials, which the server takes because guests are allowed
    // above.
    host.Try(wire::Hello{.application = "game", .gameVersion = "1"});
    // The host sends a digest of the room's password, while the client below joins with the plain
    // word, so both sides have to derive the same digest.
    host.Try(wire::CreateRoom{"room", {}, wire::RoomPasswordDigest("room", "sesame")});
    // Also the reason why leaving the room further down leads back to the lobby without a call.
    PhotonNetwork::autoJoinLobby = true;
    PhotonNetwork::ConnectToBestCloudServer("1", "game", CloudRegionCode::none);
    EXPECT_THAT(Hear(1), ElementsAre("lobby of 1"));
    PhotonNetwork::JoinRoom("room", "sesame");
    EXPECT_THAT(Hear(2), ElementsAre("left lobby", "room"));

    // Stops the pump from inside the callback. The second event may have arrived already, yet it
    // must wait: 1 is heard, a further pump brings nothing, and 2 follows after LoadingEnd.
    const SubscriptionId pausing = PhotonNetwork::OnEventCall.Subscribe([this](std::uint8_t code, auto, int) {
        listener->heard.push_back(std::to_string(code));
        PhotonNetwork::LoadingStart();
    });
    host.Send(wire::RoomEvent{0, 1});
    host.Send(wire::RoomEvent{0, 2});
    for (const char* expected : {"1", "2"}) {
        EXPECT_THAT(Hear(1), ElementsAre(expected));
        EXPECT_TRUE(Hear(0).empty());
        PhotonNetwork::LoadingEnd();
    }
    // Removed before the steps below, which need a pump that keeps running.
    PhotonNetwork::OnEventCall.Unsubscribe(pausing);

    PhotonNetwork::LeaveRoom();
    EXPECT_THAT(Hear(2), ElementsAre("left room", "lobby of 1"));
    // The server ends in an orderly way, and the client is told that it has left the lobby before
    // it hears of the disconnection.
    server->Process().Signal(SIGTERM);
    EXPECT_THAT(Hear(2), ElementsAre("left lobby", "disconnected"));
    // Nothing listens any more, so the attempt reports the failure first and the disconnection
    // after it.
    PhotonNetwork::ConnectToBestCloudServer("1", "game", CloudRegionCode::none);
    EXPECT_THAT(Hear(2), ElementsAre("unreachable", "disconnected"));
}

TEST_F(ServerClients, TheConnectorTriesAgainUntilTheServiceAnswersOrThePlayerGivesUp) {
    const auto startServer = [this](int port) {
        StartServer([port](server::Options& options) {
            options.listen.port = port;
            options.rules.allowGuests = true;
        });
        return server->Port();
    };
    // Port 0 lets the system choose a free one. The server is then stopped, which leaves a known
    // address where nobody answers until it is started there again.
    const int port = startServer(0);
    server = nullptr;
    auto* api = SceneObject::Create("Network Manager")->Add<PhotonMultiplayerAPI>();
    api->Initialize("1");
    PhotonConnector& connector = *api->photonConnector();
    bool isDisconnected = false;
    connector.OnPhotonDisconnected.Subscribe([&isDisconnected] { isDisconnected = true; });
    const auto pumpUntil = [this](const std::function<bool()>& condition, double seconds) {
        return Eventually(
            [&] {
                RunFrames(1);
                // The handler may not exist until a connection has been tried.
                if (PhotonHandler::Ins) PhotonHandler::Ins->DoFixedUpdate();
                return condition();
            },
            seconds);
    };
    // Counts in the log, since the connector keeps retrying and raises no disconnection of its own
    // for a failed try.
    const auto failures = [this] { return log.Count("OnFailedToConnectToPhoton"); };

    connector.Initialize("1", "game", "", CloudRegionCode::none);
    // One failure has to be seen before the server returns, or the first try could succeed and
    // prove nothing about retrying.
    ASSERT_TRUE(pumpUntil([&] { return failures() == 1; }, 30));
    startServer(port);
    EXPECT_TRUE(pumpUntil(PhotonNetwork::IsReadyForRooms, 30));
    // The failed try in between must not have been reported to the player as a lost connection.
    EXPECT_FALSE(isDisconnected);

    connector.Disconnect();
    server = nullptr;
    connector.Initialize("1", "game", "", CloudRegionCode::none);
    ASSERT_TRUE(pumpUntil([&] { return failures() == 2; }, 30));
    // Given up after the second failure, and before the server is back.
    connector.Disconnect();
    startServer(port);
    // The server would answer now, so staying disconnected for the full 3 seconds shows that no
    // retry was left running.
    EXPECT_FALSE(pumpUntil([] { return !PhotonNetwork::IsDisconnected(); }, 3));
}

/// Keeps in words what the online interface raises.
void Record(MultiplayerAPI& api, std::vector<std::string>& heard) {
    const auto say = [&heard](const std::string& word) {
        // Takes arguments of any kind and number, so one helper fits events with different
        // signatures.
        return [&heard, word](const auto&...) { heard.push_back(word); };
    };
    api.OnInitializationError.Subscribe(say("error"));
    api.OnInitializationSuccessful.Subscribe(say("connected"));
    api.OnMatchCreated.Subscribe(say("created"));
    api.OnMatchDestroyed.Subscribe(say("destroyed"));
    api.OnJoined.Subscribe(say("joined"));
    api.OnPlayerConnectedToMatch.Subscribe(say("arrived"));
    // The reason is kept as its number, which is what the test compares.
    api.OnDisconnection.Subscribe(
        [&heard](NetworkDisconnection reason) { heard.push_back(std::to_string(static_cast<int>(reason))); });
}

TEST_F(ServerClients, TheOnlineInterfaceLogsInByItselfAndTellsMastersFromGuests) {
    const std::string key = "a key that the test shares with the server";
    StartServer([&](server::Options& options) {
        // The shared key lets the test issue tokens for its own raw clients, beside the login that
        // the interface does by itself.
        options.tokenKeyFile = options.dataFolder + "/key";
        Files::Replace(options.tokenKeyFile, key);
    });
    const server::Tokens tokens(key);
    const auto arrive = [&](RawClient& client, const std::string& player) {
        const wire::Hello hello{
            wire::ProtocolVersion, "game", "1", CloudRegionCode::none, {player, tokens.IssueRoomToken(player, "game")}};
        return client.Try(hello) == wire::Refusal::None;
    };
    Kordo::config = std::make_shared<GlobalInfo>();
    Kordo::config->networkOptions.photonHostingService = PhotonHostingService::PlayFab;
    // The blanks are deliberate: the interface has to trim them, or its rooms would belong to
    // another application than the guest's.
    Kordo::config->networkOptions.photonApplicationId = " game\n";

    auto* api = SceneObject::Create("Network Manager")->Add<PhotonMultiplayerAPI>();
    std::vector<std::string> heard;
    Record(*api, heard);
    const auto awaitEvent = [&](const std::string& event) {
        return Eventually([&] {
            RunFrames(1);
            if (PhotonHandler::Ins) PhotonHandler::Ins->DoFixedUpdate();
            // Looks at the newest event alone, so the list is emptied or the next event differs
            // before another wait.
            return !heard.empty() && heard.back() == event;
        });
    };
    // Without a version the interface reports an error and makes no connector.
    api->Initialize(std::nullopt);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("error"));
    EXPECT_EQ(api->photonConnector(), nullptr);
    api->Initialize("1");
    // A repeated call must not subscribe a second time; a doubled "connected" below would show it.
    api->Initialize("1");
    PhotonConnector& connector = *api->photonConnector();
    // The empty application falls back to the configured one.
    connector.Initialize("1", "", "", CloudRegionCode::none);
    ASSERT_TRUE(awaitEvent("connected"));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("connected"));
    // Already connected, so the success is raised within the call, with no pump in between and no
    // second authentication in the log.
    connector.Initialize("1", "", "", CloudRegionCode::none);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("connected"));
    EXPECT_EQ(log.Count("OnCustomAuthenticationResponse"), 1);
    PhotonNetwork::RequestCounts();
    EXPECT_TRUE(Eventually([&] {
        PhotonHandler::Ins->DoFixedUpdate();
        return log.Count("OnLobbyStatisticsUpdate") == 1;
    }));
    // The count is this client alone.
    EXPECT_EQ(PhotonNetwork::Counts().playersOnMaster, 1);

    // This device logged in as itself, and a session saves the next login.
    EXPECT_EQ(Ask(DeviceLogin{.deviceId = Device::UniqueIdentifier()}).value().playerId, PlayerId());
    bool hasRun = false;
    // No frame runs before the check, so the action has to be called at once for someone already
    // logged in.
    PlayFabConnector().ChkLoginAndAction([&hasRun] { hasRun = true; });
    EXPECT_TRUE(hasRun);

    // Connections counts the others: 0 alone in the room, 1 once the guest is in.
    EXPECT_EQ(api->Connections(), 0);
    api->CreateMatch(MatchCreationRequest("room", 4, true, ""));
    ASSERT_TRUE(awaitEvent("created"));
    EXPECT_EQ(api->GetConnectionState(), NetworkState::Server);
    // The token was made out to the application without its blanks, since others of it see the room.
    RawClient guest(server->Port());
    ASSERT_TRUE(arrive(guest, "guest"));
    EXPECT_EQ(guest.Try(wire::JoinRoom{"room"}), wire::Refusal::None);
    ASSERT_TRUE(awaitEvent("arrived"));
    EXPECT_EQ(api->Connections(), 1);

    // With someone else in it, a destroyed room stays open for them.
    RawClient watcher(server->Port());
    ASSERT_TRUE(arrive(watcher, "watcher"));
    // Asked for while both are in the room, so the first list shows 2 players and the next one
    // shows the change made by DestroyMatch.
    watcher.Send(wire::WatchRoomList());
    EXPECT_EQ(watcher.Next<wire::RoomList>().value().rooms.at(0).playerCount, 2);
    api->DestroyMatch();
    ASSERT_TRUE(awaitEvent("destroyed"));
    const RoomInfo left = watcher.Next<wire::RoomList>().value().rooms.at(0);
    EXPECT_TRUE(left.playerCount == 1 && left.isOpen && left.isVisible);

    MatchInformation match;
    match.matchName = "room";
    api->JoinMatch(match, "");
    ASSERT_TRUE(awaitEvent("joined"));
    // The guest stayed and holds the room, so the former host comes back as a client.
    EXPECT_EQ(api->GetConnectionState(), NetworkState::Client);
    EXPECT_EQ(api->Connections(), 1);
    api->DisconnectFromMatch();
    ASSERT_TRUE(awaitEvent("19"));
    EXPECT_EQ(api->Connections(), 0);
}

}  // namespace
