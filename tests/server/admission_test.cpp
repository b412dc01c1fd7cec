/*
 * Runs a real server process and knocks on it with raw clients, to check whom it lets in. Test and
 * server share one key, so the test can issue valid tokens itself and choose freely which player,
 * token and address a client arrives with. One test reuses tokens after their client has left, the
 * other fills the share of an address and of a network through a relay that spreads its
 * connections.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <list>

#include "platform/base/files.h"
#include "server/server.h"
#include "sim/attack/spread_relay.h"
#include "sim/server_process.h"
#include "support/raw_client.h"

namespace {

using namespace wire;

const std::string Key = "a key that the test shares with the server";

class Admission : public testing::Test {
protected:
    Hello HelloOf(const std::string& player) const {
        // Issues a new token on each call, so a replay needs a stored Hello and not a second call.
        return {ProtocolVersion, "game", "1", CloudRegionCode::eu, {player, tokens.IssueRoomToken(player, "game")}};
    }

    const server::Tokens tokens{Key};
    ServerProcess server{[](server::Options& options) {
        options.tokenKeyFile = options.dataFolder + "/key";
        // Written while the options are being adjusted, so the key is in place when the server
        // starts with them.
        Files::Replace(options.tokenKeyFile, Key);
        // Two players from one address, and three from one network.
        options.rules.maxPlayers = 24;
        options.rules.connections.maxPeersPerAddress = 4;
    }};
};

TEST_F(Admission, ATokenIsSpentOnceItsClientHasLeft) {
    const Hello hello = HelloOf("ada");
    EXPECT_NE(hello.credentials.token, HelloOf("ada").credentials.token) << "two tokens of one second are one";
    {
        // The block closes this connection at its end, so the replay is refused for its spent
        // token and not because the client is still there.
        RawClient first(server.Port());
        ASSERT_EQ(first.Try(hello), Refusal::None);
    }
    RawClient replay(server.Port());
    EXPECT_EQ(Name(replay.Try(hello)), Name(Refusal::NotAuthenticated));
    // Each attempt brings a fresh token for the same player: what is spent is the token, not the
    // name. Repeating it gives the server time to notice who has left.
    EXPECT_TRUE(Eventually([&] { return RawClient(server.Port()).Try(HelloOf("ada")) == Refusal::None; }));

    const StoreHello storeHello{ProtocolVersion, {"bob", tokens.IssueRoomToken("bob", "store")}, "Bob"};
    {
        RawClient first(server.Port());
        // The store's greeting follows the same rule as the room's.
        first.Send(storeHello);
        ASSERT_TRUE(first.Next<StoreWelcome>());
    }
    RawClient again(server.Port());
    EXPECT_EQ(Name(again.Try(storeHello)), Name(Refusal::NotAuthenticated));
}

TEST_F(Admission, AnAddressAndANetworkHoldOnlyTheirShareOfThePlayers) {
    // One address gets 2 players in. Three addresses of one network could hold 6 by that rule, but
    // the network's share stops them at 3.
    const struct {
        int addresses;
        int admitted;
    } cases[] = {{1, 2}, {3, 3}};
    int player = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.addresses);
        // The first prefix becomes 71 or 73, so the second case starts in a network of its own.
        const SpreadRelay relay(
            server.Port(), AddressSpread{.addresses = c.addresses, .prefixes = 1, .firstPrefix = 70 + c.addresses});
        // Keeps the connections open while the crowd is counted.
        std::list<RawClient> clients;
        int admitted = 0;
        // Runs one time more than the share, so the last try has to meet a limit. A new name each
        // time rules out a refusal over a player who is already in.
        for (int i = 0; i <= c.admitted; ++i) {
            const Refusal refusal = clients.emplace_back(relay.Port()).Try(HelloOf(fmt::format("p{}", player++)));
            admitted += refusal == Refusal::None ? 1 : 0;
            // A refusal for another reason, such as a bad token, would otherwise pass as a full
            // server.
            EXPECT_THAT(Name(refusal), testing::AnyOf(Name(Refusal::None), Name(Refusal::ServerFull)));
        }
        EXPECT_EQ(admitted, c.admitted);
        // Others are let in all the same, and so is the crowd once one of it has gone.
        EXPECT_EQ(RawClient(server.Port()).Try(HelloOf(fmt::format("p{}", player++))), Refusal::None);
        // Dropping the client closes its connection and frees a place, which the server may notice
        // a little later.
        clients.pop_front();
        EXPECT_TRUE(Eventually(
            [&] { return RawClient(relay.Port()).Try(HelloOf(fmt::format("p{}", player++))) == Refusal::None; }));
    }
}

}  // namespace
