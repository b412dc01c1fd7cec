#include <fmt/format.h>
#include <gmock/gmock.h>

#include <list>
#include <set>

#include "platform/base/files.h"
#include "server/server.h"
#include "sim/server_process.h"
#include "support/raw_client.h"

namespace {

using namespace wire;

const std::string Key = "a key that the test shares with the server";

/// Arrivals are told in batches, which may name the receiver too. What the next batches say of the user.
std::string NameHeard(RawClient& client, UserId user) {
    for (std::optional<Presences> told; (told = client.Next<Presences>());) {
        if (told->names.contains(user)) return told->names.at(user);
    }
    return "nothing";
}

class RoomService : public testing::Test {
protected:
    Hello HelloOf(const std::string& player, const std::string& version = "1",
                  CloudRegionCode region = CloudRegionCode::eu) {
        return {ProtocolVersion, "game", version, region, {player, tokens.IssueRoomToken(player, "game")}};
    }
    RawClient& Arrive(const Hello& hello) {
        RawClient& client = clients.emplace_back(server.Port());
        EXPECT_EQ(client.Try(hello), Refusal::None);
        return client;
    }
    /// A player of their own.
    RawClient& Arrive() { return Arrive(HelloOf(fmt::format("player {}", clients.size()))); }
    RawClient& Host(const std::string& name, const RoomOptions& options = {}, const std::string& password = {}) {
        RawClient& client = Arrive();
        EXPECT_EQ(client.Try(CreateRoom{name, options, RoomPasswordDigest(name, password)}), Refusal::None);
        return client;
    }
    RawClient& Guest(const std::string& name) {
        RawClient& client = Arrive();
        EXPECT_EQ(client.Try(JoinRoom{name}), Refusal::None);
        return client;
    }
    static std::vector<RoomInfo> ListOf(RawClient& client) {
        client.Send(WatchRoomList());
        return client.Next<RoomList>().value().rooms;
    }

    const server::Tokens tokens{Key};
    ServerProcess server{[](server::Options& options) {
        options.tokenKeyFile = options.dataFolder + "/key";
        options.rules.maxPlayers = 8;
        Files::Replace(options.tokenKeyFile, Key);
    }};
    std::list<RawClient> clients;
};

TEST_F(RoomService, OnlyAFreshTokenForThisPlayerAndApplicationGetsIn) {
    const Credentials forgeries[] = {
        {"ada", ""},
        {"ada", "", "made-up ticket"},
        {"ada", server::Tokens("another key").IssueRoomToken("ada", "game")},
        {"ada", tokens.IssueRoomToken("bob", "game")},
        {"ada", tokens.IssueRoomToken("ada", "other game")},
        {"ada", tokens.IssueRoomToken("ada", "game", std::chrono::seconds(-5))},
        {"ada", tokens.IssueSession("ada")},
    };
    for (const Credentials& credentials : forgeries) {
        Hello hello = HelloOf("ada");
        hello.credentials = credentials;
        RawClient client(server.Port());
        EXPECT_EQ(client.Try(hello), Refusal::NotAuthenticated) << credentials.token;
        EXPECT_TRUE(client.IsDropped());
    }
    for (int i = 0; i < 8; ++i) Arrive();
    EXPECT_EQ(RawClient(server.Port()).Try(HelloOf("ninth")), Refusal::ServerFull);
}

TEST_F(RoomService, RoomsRefuseWhatTheyShould) {
    Host("full", {.maxPlayers = 1});
    Host("closed", {.isOpen = false});
    Host("locked", {}, "sesame");
    const std::pair<ClientMessage, Refusal> cases[] = {
        {CreateRoom{"full"}, Refusal::NameTaken},
        {CreateRoom{"huge", {.customProperties = {{"key", std::string(2000, 'a')}}}}, Refusal::BadRequest},
        {CreateRoom{"long list", {.propertiesForLobby = std::vector<std::string>(100, "a listed name")}},
         Refusal::BadRequest},
        {JoinRoom{"full"}, Refusal::RoomFull},
        {JoinRoom{"closed"}, Refusal::RoomClosed},
        {JoinRoom{"absent"}, Refusal::NoSuchRoom},
        {JoinRoom{}, Refusal::NoSuchRoom},
        {JoinRoom{"locked"}, Refusal::WrongPassword},
        {JoinRoom{"locked", RoomPasswordDigest("locked", "sesamy")}, Refusal::WrongPassword},
        {JoinRoom{"locked", RoomPasswordDigest("other", "sesame")}, Refusal::WrongPassword},
        {JoinRoom{"locked", RoomPasswordDigest("locked", "sesame")}, Refusal::None},
    };
    RawClient& client = Arrive();
    for (const auto& [request, refusal] : cases) EXPECT_EQ(Name(client.Try(request)), Name(refusal));
}

TEST_F(RoomService, EachVersionAndRegionHasItsOwnListWhichFollowsItsRooms) {
    RawClient& host =
        Host("room", {.customProperties = {{"shown", true}, {"hidden", true}}, .propertiesForLobby = {"shown"}});
    EXPECT_TRUE(ListOf(Arrive(HelloOf("p", "2"))).empty());
    EXPECT_TRUE(ListOf(Arrive(HelloOf("q", "1", CloudRegionCode::jp))).empty());
    RawClient& guest = Guest("room");
    RawClient& watcher = Arrive();
    EXPECT_EQ(ListOf(watcher).at(0).customProperties, (RoomProperties{{"shown", true}}));

    RawClient& hidden = Host("secret", {.isVisible = false});
    hidden.Send(ChangeProperties{{{"shown", true}}});
    ASSERT_TRUE(hidden.Next<ChangeProperties>());
    // A watcher hears of every change, so asking again sends no second whole list.
    watcher.Send(WatchRoomList());
    guest.Send(ChangeProperties{{{"shown", false}}});
    EXPECT_EQ(watcher.Next<RoomList>()->rooms.at(0).customProperties, (RoomProperties{{"shown", false}}));
    EXPECT_EQ(ListOf(Arrive()).at(0).customProperties, (RoomProperties{{"shown", false}}));
    host.Send(LeaveRoom());
    EXPECT_EQ(watcher.Next<RoomList>()->rooms.at(0).playerCount, 1);
    guest.Send(LeaveRoom());
    EXPECT_THAT(watcher.Next<RoomList>()->removed, testing::ElementsAre("room"));
}

TEST_F(RoomService, WhatDoesNotExistOrIsHiddenIsNotLetInNorGivenAway) {
    for (const int region : {5, 250}) {
        Hello hello = HelloOf(fmt::format("from region {}", region));
        hello.region = static_cast<CloudRegionCode>(region);
        RawClient client(server.Port());
        EXPECT_EQ(Name(client.Try(hello)), Name(Refusal::BadRequest));
        EXPECT_TRUE(client.IsDropped());
    }

    RawClient& owner = Host("secret", {.isVisible = false}, "sesame");
    RawClient& prober = Arrive();
    for (const char* password : {"", "guess"})
        EXPECT_EQ(Name(prober.Try(JoinRoom{"secret", RoomPasswordDigest("secret", password)})),
                  Name(Refusal::NoSuchRoom));
    // A new room takes a hidden room's name as if it were free, and only the new room is found by it from then on.
    EXPECT_EQ(prober.Try(CreateRoom{"secret"}), Refusal::None);
    EXPECT_EQ(Name(Arrive().Try(CreateRoom{"secret"})), Name(Refusal::NameTaken));
    Guest("secret");
    EXPECT_EQ(prober.Next<ActorJoined>()->actorId, 2);
    owner.Send(RoomEvent{0, 0, "nobody else here"});
    owner.Send(LeaveRoom());
    EXPECT_TRUE(owner.Next<LeftRoom>());
}

TEST_F(RoomService, SevenSendersCannotCrowdOutAMemberThatReads) {
    RawClient& member = Host("crowded");
    std::vector<RawClient*> senders(7);
    for (RawClient*& sender : senders) sender = &Guest("crowded");
    // Each within its own allowance; together more than may wait for one member at once.
    const std::string large(600'000, 'x');
    for (RawClient* sender : senders) sender->Send(RoomEvent{0, 0, large});
    senders.back()->Send(LeaveRoom());
    std::set<int> sentBy;
    bool isLeftAfterItsEvent = false;
    while (!isLeftAfterItsEvent || sentBy.size() < senders.size()) {
        ASSERT_TRUE(Eventually([&] {
            // Senders send what is left of their events only while they are polled.
            for (RawClient* sender : senders) {
                sender->Poll();
                sender->inbox.clear();
            }
            member.Poll();
            return !member.inbox.empty();
        }));
        const std::optional<ServerMessage> next = std::move(member.inbox.front());
        member.inbox.pop_front();
        if (const auto* event = std::get_if<RoomEvent>(&*next)) {
            EXPECT_EQ(event->content.size(), large.size());
            sentBy.insert(event->actorId);
        } else if (const auto* left = std::get_if<ActorLeft>(&*next)) {
            isLeftAfterItsEvent = sentBy.contains(left->actorId);
            ASSERT_TRUE(isLeftAfterItsEvent);
        }
    }
    EXPECT_FALSE(member.IsDropped(1));
}

TEST_F(RoomService, EventsAreStampedNeverEchoedAndKeepOneOrderWithTheNotices) {
    RawClient& first = Host("room");
    RawClient& second = Guest("room");
    const std::string large(400'000, 'x');
    second.Send(RoomEvent{0, 0, large});
    second.Send(RoomEvent{2, 0, "to myself"});
    second.Send(RoomEvent{1, 0, "directed"});
    second.Send(LeaveRoom());
    ASSERT_TRUE(second.Next<LeftRoom>());
    second.Send(JoinRoom{"room"});
    EXPECT_THAT(second.Next<EnteredRoom>()->actors, testing::ElementsAre(1, 3));

    EXPECT_EQ(first.Next<ActorJoined>()->actorId, 2);
    const RoomEvent broadcast = first.Next<RoomEvent>().value();
    EXPECT_TRUE(broadcast.actorId == 2 && broadcast.content == large);
    EXPECT_EQ(first.Next<RoomEvent>()->content, "directed");
    EXPECT_EQ(first.Next<ActorLeft>()->actorId, 2);
    EXPECT_EQ(first.Next<ActorJoined>()->actorId, 3);
}

TEST_F(RoomService, HostileClientsAreDroppedWithoutDisturbingOthers) {
    RawClient& host = Host("calm");
    RawClient& guest = Guest("calm");
    const std::string request = EncodeForServer(CreateRoom{"room"});
    const std::function<void(RawClient&)> attacks[] = {
        [](RawClient& c) { c.SendBytes("\xff\xff\xff\xff garbage"); },
        [&](RawClient& c) { c.SendBytes(request.substr(0, request.size() - 1)); },
        [](RawClient& c) {
            c.Send(RoomEvent{0, 0, "from outside every room"});
        },
        [](RawClient& c) { c.Send(CreateRoom{std::string(100'000, 'n')}); },
        [](RawClient& c) {
            for (int i = 0; i < 500; ++i) c.Send(AskForCounts());
        },
    };
    for (const auto& attack : attacks) {
        RawClient& attacker = Arrive();
        attack(attacker);
        EXPECT_TRUE(attacker.IsDropped());
    }
    host.Send(RoomEvent{0, 0, "still here"});
    EXPECT_EQ(guest.Next<RoomEvent>()->content, "still here");

    server.Process().Signal(SIGTERM);
    EXPECT_TRUE(server.Process().Finish(PeerPatience));
    EXPECT_TRUE(guest.IsDropped());
}

TEST_F(RoomService, FriendLobbiesAdmitOnlyTheInvitedAndTicketsOpenRooms) {
    const auto greet = [this](RawClient& client, const std::string& id) {
        client.Send(StoreHello{ProtocolVersion, {id, tokens.IssueRoomToken(id, "store")}, "Name " + id});
        return client.Next<StoreWelcome>().value();
    };
    RawClient ada(server.Port());
    RawClient bob(server.Port());
    greet(ada, "a");
    const StoreWelcome welcome = greet(bob, "b");
    EXPECT_EQ(welcome.names.at(0xa), "Name a");
    EXPECT_EQ(NameHeard(ada, 0xb), "Name b");
    Arrive({ProtocolVersion, "game", "1", CloudRegionCode::eu, {.ticket = welcome.ticket}});

    // A stranger's friend chat goes nowhere; one who invites, or is invited, may chat.
    ada.Send(Chat{0xb, 0, "a stranger's line"});
    ada.Send(CreateFriendLobby{8});
    const LobbyId lobby = ada.Next<FriendLobby>()->lobby;
    EXPECT_EQ(bob.Try(JoinFriendLobby{lobby}), Refusal::NoSuchRoom);
    ada.Send(Invitation{0xb, lobby});
    EXPECT_EQ(bob.Next<Invitation>()->user, 0xau);
    bob.Send(Chat{0xa, 0, "a friend's line"});
    EXPECT_EQ(ada.Next<Chat>()->text, "a friend's line");
    EXPECT_EQ(bob.Try(JoinFriendLobby{lobby}), Refusal::None);
    ada.Send(Chat{0xb, lobby, "hello"});
    EXPECT_EQ(bob.Next<Chat>()->user, 0xau);
}

TEST(RoomLists, ChangesComeInBatchesAndAWatcherPaysForItsListsHoweverItComesBack) {
    constexpr int Rooms = 150;
    const server::Tokens tokens{Key};
    ServerProcess server([](server::Options& options) {
        options.tokenKeyFile = options.dataFolder + "/key";
        Files::Replace(options.tokenKeyFile, Key);
        options.rules.maxPlayers = Rooms + 4;
        // Everyone comes from one address.
        options.rules.connections.maxPeersPerAddress = 4 * Rooms;
        options.rules.connections.maxPeersPerNetwork = 4 * Rooms;
        options.rules.connections.attemptBurst = 4 * Rooms;
        options.rules.connections.networkAttemptBurst = 4 * Rooms;
    });
    const auto hello = [&tokens](const std::string& player) {
        return Hello{
            ProtocolVersion, "game", "1", CloudRegionCode::eu, {player, tokens.IssueRoomToken(player, "game")}};
    };
    RoomOptions listed;
    for (int p = 0; p < 12; ++p) {
        listed.customProperties[fmt::format("k{:02}", p)] = std::string(16, 'v');
        listed.propertiesForLobby.push_back(fmt::format("k{:02}", p));
    }
    std::list<RawClient> hosts;
    for (int i = 0; i < Rooms; ++i) {
        RawClient& host = hosts.emplace_back(server.Port());
        ASSERT_EQ(host.Try(hello(fmt::format("host {}", i))), Refusal::None);
        ASSERT_EQ(host.Try(CreateRoom{fmt::format("room {}", i), listed}), Refusal::None);
    }
    auto watcher = std::make_unique<RawClient>(server.Port());
    watcher->Try(hello("watcher"));
    watcher->Send(WatchRoomList());
    ASSERT_EQ(watcher->Next<RoomList>()->rooms.size(), std::size_t{Rooms});

    for (RawClient& host : hosts) host.Send(ChangeProperties{{{"k00", std::string("changed")}}});
    std::set<std::string> changed;
    int batches = 0;
    for (; changed.size() < std::size_t{Rooms}; ++batches) {
        const std::optional<RoomList> batch = watcher->Next<RoomList>();
        ASSERT_TRUE(batch && !batch->isWhole);
        for (const RoomInfo& room : batch->rooms) {
            if (room.customProperties.at("k00") == RoomProperty(std::string("changed"))) changed.insert(room.name);
        }
    }
    EXPECT_LE(batches, 4);

    // A watcher may come back for the whole list now and then, but whether it goes through a room of its own or a new
    // connection, asking again and again gets it only as often as its allowance pays for it. Another player is not
    // kept waiting for that.
    using Stopwatch = std::chrono::steady_clock;
    const auto awaitWholeList = [](RawClient& client) {
        client.Send(WatchRoomList());
        while (!client.Next<RoomList>().value().isWhole) continue;
    };
    constexpr int Comebacks = 10;
    const Stopwatch::time_point start = Stopwatch::now();
    for (int i = 0; i < Comebacks; ++i) {
        if (i % 2 == 0) {
            ASSERT_EQ(watcher->Try(CreateRoom{"own room"}), Refusal::None);
            watcher->Send(LeaveRoom());
            ASSERT_TRUE(watcher->Next<LeftRoom>());
        } else {
            watcher = std::make_unique<RawClient>(server.Port());
            ASSERT_EQ(watcher->Try(hello("watcher")), Refusal::None);
        }
        awaitWholeList(*watcher);
    }
    // Some 55 kB each, at 32 kB a second after a burst of four seconds' worth.
    EXPECT_GT(std::chrono::duration<double>(Stopwatch::now() - start).count(), 8.0);
    RawClient other(server.Port());
    ASSERT_EQ(other.Try(hello("other")), Refusal::None);
    const Stopwatch::time_point asked = Stopwatch::now();
    awaitWholeList(other);
    EXPECT_LT(std::chrono::duration<double>(Stopwatch::now() - asked).count(), 0.5);
}

}  // namespace
