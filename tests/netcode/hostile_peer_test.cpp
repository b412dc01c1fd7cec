/*
 * Feeds well-formed, misshapen, out-of-range and misdirected messages to a participant of an
 * online match and checks which of them change anything. The table-driven tests go through
 * HasEffect, which seats the receiver in a newly begun match, delivers one message and compares a
 * text fingerprint of room and loop from before and after. SoundMessages serves both the test of
 * roles and the test of lengths. The other tests begin a round and look at the input buffers, the
 * connection, the log or the messages sent in reply.
 */
#include <fmt/ranges.h>

#include "online/online_operations.h"
#include "platform/base/log.h"
#include "support/room_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HostilePeerTest : public RoomTest {
protected:
    // The first byte of a message is its kind and the rest its payload. The list of senders must
    // not be empty, because the length test sends as its first entry.
    struct Case {
        int receiver;
        Bytes message;
        /// Those who may send it.
        std::vector<int> senders;
    };

    // Senders are listed in the order First, Second, Watcher, OtherWatcher, Stranger, since the
    // role test collects them in that order and compares the lists element by element.
    static std::vector<Case> SoundMessages() {
        return {
            {Watcher, {5, 1, 3}, {First, Second}},
            {First, {50, 0, 0, 0, 0}, {Second, Watcher, OtherWatcher}},
            {First, {55, 4}, {Second}},
            {Second, {56, 5, 0, 0, 0x80, 0x7f, 2}, {First}},
            {First, {57, 1, 1, 0}, {Second}},
            {First, {58, 1, 'x', 1, 0, 0, 0, 42}, {Second, Watcher, OtherWatcher, Stranger}},
            {First, {59}, {Second}},
            {Second, {61, 1, 0, 0, 0, 1}, {First}},
            {First, {64}, {Second}},
            {First, {66, 2}, {Second}},
            {Second, {67, 7, 0, 0, 0, 0, 3, 9, 0, 0, 0, 7, 0, 0, 0, 5, 0, 0, 0}, {First}},
            {Watcher, {68, 3}, {First}},
            {Watcher, {69, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 9, 0, 0, 0, 1}, {First}},
            {Watcher, {71, 3, 0}, {First}},
            {First, {72}, {Watcher, OtherWatcher}},
            {First, {73}, {Second}},
            {Second, {74, 1, 2}, {First}},
            {Watcher, {75, 0, 0, 1, 1, 50, 60, 3}, {First}},
            {Second, {76, 9, 0, 0, 0, 1, 'h'}, {First}},
            {Watcher, {77}, {First}},
        };
    }

    /// Whether the message changes anything in a participant who has just been put into a match.
    bool HasEffect(int receiver, int sender, const Bytes& message) {
        Seat(receiver);
        // The rules are sent to a newcomer, and no longer count once a match has begun.
        FakeRoom::BeginMatch();
        // The emptiness check must come first, as an empty message has no front byte to read.
        Loop().IsOnlineController = message.empty() || message.front() != 56;
        // Known starting values make an obeyed message visible. For example, {55, 4} has to move
        // OpRealInputNum away from 0, or it would look ignored.
        Loop().OpRealInputNum = 0;
        Loop().RemoteWinLoseState = WinLoseState::Undecided;
        Loop().IsSkipIntro = Room().IsGetStageInfo = false;
        Room().currentRound = Room().RoomRule = Kordo::p1WinCounter = 0;
        // Taken after the resets, which would otherwise count as effects of the message.
        const std::string before = Fingerprint();
        service->Receive(sender, message);
        return Fingerprint() != before;
    }

    // Joins the watched fields into one string. The number of sent messages is among them, so a
    // request that is merely answered, such as {72}, counts as having an effect. A kind that
    // changes only a field not listed here would look ignored.
    std::string Fingerprint() const {
        const NetworkMgr& room = Room();
        const FluxCapacitor& loop = Loop();
        return fmt::format(
            "{}", std::tuple(room.ActorList, room.ActorHostID, room.ActorName, room.ReadyState, room.RoomRule,
                             room.PlayerCharacterIndex, room.PlayerColorSelect, room.PlayerWinNum,
                             room.SelectStageIndex, room.SelectStageRandomSeed, room.currentRound, room.IsGetStageInfo,
                             Name(room.MainNowNetPlayerState), Name(loop.MyNetPlayerState[0]),
                             Name(loop.MyNetPlayerState[1]), loop.OpRealInputNum, loop.IsSkipIntro,
                             loop.IsGetPlayerRemoteButton, static_cast<int>(loop.RemoteWinLoseState),
                             Kordo::p1WinCounter, Kordo::config->roundOptions.totalRounds, service->sent.size()));
    }
};

TEST_F(HostilePeerTest, EachKindIsTakenOnlyFromItsRole) {
    Start();
    for (const Case& c : SoundMessages()) {
        std::vector<int> obeyed;
        for (const int sender : {First, Second, Watcher, OtherWatcher, Stranger}) {
            if (sender != c.receiver && HasEffect(c.receiver, sender, c.message)) obeyed.push_back(sender);
        }
        // The unary plus prints the byte as a number instead of a character.
        EXPECT_EQ(obeyed, c.senders) << "kind " << +c.message.front();
    }
}

TEST_F(HostilePeerTest, AMessageOfTheWrongLengthIsDroppedWhole) {
    Start();
    for (Case c : SoundMessages()) {
        const std::size_t soundSize = c.message.size();
        // Starts one byte too long and shortens down to a single byte. {55, 4} is tried with 3, 2
        // and 1 bytes, and only the 2 may have an effect.
        for (c.message.push_back(0); !c.message.empty(); c.message.pop_back()) {
            EXPECT_EQ(HasEffect(c.receiver, c.senders.front(), c.message), c.message.size() == soundSize)
                << "kind " << +c.message.front() << " in " << c.message.size() << " bytes";
        }
    }
}

TEST_F(HostilePeerTest, ValuesOutOfRangeAreIgnored) {
    Start();
    const Bytes messages[] = {
        {5, 1, 6},
        {5, 0, 3},
        {56, 0, 0, 0, 0x70, 0x42, 1},
        {56, 3, 0, 0, 0xc0, 0x7f, 1},
        {56, 3, 0, 0, 0x70, 0xc2, 1},
        {57, 200, 0, 0},
        {57, 0, 200, 0},
        {57, 0, 0, 10},
        {58, 0, 0xff, 0xff, 0xff, 0x7f},
        WireWriter().U8(58).String(std::string(129, 'x')).I32(-1).bytes,
        {61, 1, 0, 0, 0, 200},
        {66, 3},
        {67, 5, 0, 0, 0, 0, 0},
        {67, 5, 0, 0, 0, 0, 3, 9, 0, 0, 0, 5, 0, 0, 0, 9, 0, 0, 0},
        {67, 5, 0, 0, 0, 0, 2, 5, 0, 0, 0, 255, 255, 255, 255},
        {68, 10},
        {69, 1, 0, 0, 0, 0, 1, 200, 1, 0, 0, 9, 0, 0, 0, 1},
        {70, 10, 11, 50},
        {70, 10, 0, 9},
        {75, 0, 0, 1, 200, 50, 60, 3},
        {200},
    };
    for (const Bytes& message : messages)
        EXPECT_FALSE(HasEffect(Watcher, First, message)) << fmt::format("{}", message);
    // Keeps the range checks from becoming too strict: a kind 69 message holding 200 is refused
    // above, while this one must still be taken.
    EXPECT_TRUE(HasEffect(Watcher, First, {69, 1, 0, 255, 255, 255, 1, 1, 1, 0, 0, 9, 0, 0, 0, 255})) << "255 is none";
}

TEST_F(HostilePeerTest, OnlyTheOtherFighterFeedsItsBuffer) {
    BeginRound();
    for (const int sender : {Watcher, Stranger}) {
        SendInputs(sender, 1);
        service->Receive(sender, {4, 1});
    }
    // The sum covers both buffers, so an input filed under the wrong player is noticed too.
    EXPECT_EQ(Buffer(1).Count() + Buffer(2).Count(), 0);
    SendInputs(Second, 1);
    service->Receive(Second, {4, 1});
    // The empty input comes from SendInputs and the one with option 1 from {4, 1}, in order of
    // arrival.
    EXPECT_THAT(Buffer(2).GetInputBuffer(), ElementsAre(FrameInput(), FrameInput(std::int8_t{1})));
}

TEST_F(HostilePeerTest, AFloodEndsTheConnectionAndDropsNoInput) {
    BeginRound();
    // Exactly the bound still fits; one frame more ends the connection.
    SendInputs(Second, FluxCapacitor::MaxBufferedFrames);
    EXPECT_TRUE(Kordo::isConnected());
    SendInputs(Second, 1);
    EXPECT_FALSE(Kordo::isConnecting());

    Seat(First);
    // 200 messages of 60000 bytes make 12,000,000 bytes waiting before the loop gets to process
    // them.
    for (int i = 0; i < 200; ++i) service->Deliver(Watcher, Bytes(60000, 200));
    Loop().ProcessReceivedNetworkMessages();
    EXPECT_FALSE(Kordo::isConnecting());
}

TEST_F(HostilePeerTest, AMessageThatArrivesWithNoInterfaceInUseIsDropped) {
    BeginRound();
    Kordo::lanMultiplayerAPI = nullptr;
    service->Receive(Second, {55, 4});
    EXPECT_EQ(Loop().OpRealInputNum, FluxCapacitor::NoReportedLead);
}

TEST_F(HostilePeerTest, ASpectatorCannotMakeAFighterFloodTheRoom) {
    BeginRound();
    service->Receive(Watcher, {72});
    EXPECT_THAT(TakeSentKinds(), ElementsAre(77, 68, 5, 70));
    service->Receive(Watcher, {72});
    // The first take emptied the list, so this sees only replies to the second request.
    EXPECT_THAT(TakeSentKinds(), IsEmpty());
}

TEST_F(HostilePeerTest, AKindThatNobodyReadsIsDroppedAndSaidOnce) {
    BeginRound();
    const Log::Capture log;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(HasEffect(Watcher, First, {200}));
    // Each HasEffect call begins a match anew, so the memory of having logged the kind has to
    // outlast a match.
    EXPECT_EQ(log.Count("A game message of kind 200 has no route"), 1);
}

}  // namespace
