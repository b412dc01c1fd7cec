/*
 * Checks how the participants of a match move from phase to phase together. SetLocalNetPlayerState
 * announces the local side's phase and Announce delivers a fighter's; a phase commits once both
 * are in. A spectator instead queues the phases it is told of and catches up later, with the
 * inputs it received meanwhile. Several tests compare whole state dumps to show that two ways into
 * a round end in the same state.
 */
#include "netcode/state_dump.h"
#include "online/online_operations.h"
#include "support/room_fixture.h"

namespace {

using enum NetPlayerState;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(RoomTest, APhaseCommitsWhenBothHaveAnnouncedIt) {
    BeginMatch(First);
    Room().PlayerCharacterIndex = Room().PlayerWinNum = {1, 1};
    Loop().SetLocalNetPlayerState(CharacterSelection);
    Step(5);
    EXPECT_EQ(Kordo::currentFrame, 0) << "the first to announce waits";
    // Announcing character selection clears the earlier picks but keeps the wins.
    EXPECT_THAT(Room().PlayerCharacterIndex, ElementsAre(-1, -1));
    EXPECT_THAT(Room().PlayerWinNum, ElementsAre(1, 1));
    Announce(Second, CharacterSelection);
    EXPECT_EQ(Loop().GetNowNetPlayerState(), CharacterSelection);
    EXPECT_THAT(TakeSentKinds(), ElementsAre(5, 68));

    // Now the peer is ahead. The local side is still in character selection and keeps stepping
    // until it announces the next phase itself.
    Announce(Second, StageSelection);
    SendInputs(Second, 3);
    EXPECT_TRUE(Buffer(2).IsEmpty()) << "inputs outside a round are dropped";
    Step(5);
    EXPECT_EQ(Kordo::currentFrame, 5) << "the second goes on until it gets there";
    Loop().SetLocalNetPlayerState(StageSelection);
    EXPECT_EQ(Room().MainNowNetPlayerState, StageSelection);
    // A commit clears both announcements, so that an old one cannot count towards the next phase.
    EXPECT_THAT(Access::MyNetPlayerState(), ElementsAre(None, None));
    EXPECT_EQ(Kordo::currentFrame, 0);
}

TEST_F(RoomTest, APeerWhoLeavesARunningRoundBreaksTheMatch) {
    BeginRound();
    Step(5);
    Announce(Second, VersusModeAfterBattle);
    EXPECT_FALSE(Kordo::isConnected());
}

TEST_F(RoomTest, PeersWithDifferentWinnersPart) {
    BeginMatch(First);
    // The matching result has to come first, because the differing one ends the connection.
    for (const std::uint8_t theirWinner : {1, 2}) {
        Access::LocalWinLoseState() = WinLoseState::Player1;
        service->Receive(Second, {66, theirWinner});
        Announce(Second, VersusModeAfterBattle);
        Loop().SetLocalNetPlayerState(VersusModeAfterBattle);
        EXPECT_EQ(Kordo::isConnected(), theirWinner == 1);
    }
}

TEST_F(RoomTest, ARoundBeginsTheSameWhateverCameBefore) {
    BeginRound();
    const std::string fresh = StateDump::Take();
    // Leaves online play for a local fight, which changes positions, life and gauges before the
    // next round is begun.
    Access::IsOnlineController() = false;
    Kordo::gameMode = GameMode::VersusMode;
    Step(150);
    Play("6*40 9*30 H 5*30 2 3 6L 5*12", "2*70 2M 5*20 8*10 H");
    Gauge(1) = Gauge(2) = 0.5f;

    Access::IsOnlineController() = Access::IsNotWaitInput() = true;
    Announce(Second, CastNewRound);
    Loop().SetLocalNetPlayerState(CastNewRound);
    EXPECT_EQ(StateDump::FirstDifference(fresh, StateDump::Take()), std::nullopt);
}

TEST_F(RoomTest, ASpectatorQueuesTheRoundAndPlaysAHistoryLongerThanItsBuffers) {
    BeginMatch(Watcher);
    constexpr int TwentyMinutes = 72000;
    // One byte for the kind and one for each frame: 72000 frames at 60 a second are twenty
    // minutes.
    Bytes history(1 + TwentyMinutes, 10);
    history.front() = 70;
    // Arrives before the spectator has been told anything, and is not counted in the total below.
    SendInputs(First, 1);
    service->Receive(First, {77});
    service->Receive(First, {68, 7});
    for (const int fighter : {First, Second}) service->Receive(fighter, history);
    SendInputs(First, 2);
    EXPECT_THAT(Access::RemoteNetPlayerStateList(), ElementsAre(CastNewRound));
    EXPECT_FALSE(Loop().IsCanSee());

    Loop().SetLocalNetPlayerState(CastNewRound);
    EXPECT_THAT(Access::RemoteNetPlayerStateList(), IsEmpty());
    EXPECT_FALSE(Loop().UsesRollback());
    SendInputs(First, 1);
    EXPECT_TRUE(Kordo::isConnected());
    // The history is longer than the buffer, so the rest waits in the remote queue. Two inputs
    // sent before the round and one sent during it make the 3.
    EXPECT_EQ(Buffer(1).Count() + Loop().GetPlayerRemoteButtonCount_num(0), TwentyMinutes + 3);
}

TEST_F(RoomTest, ASpectatorToldTheRoomsPhaseQueuesWhatItMustCatchUpWith) {
    struct Case {
        NetPlayerState phase;
        std::vector<NetPlayerState> queued;
        bool skipsIntro;
    };
    // A round under way has to be set up before it can be watched, so GamePlaying queues
    // CastNewRound. If the round is already over, the phase after it is queued as well.
    const std::vector<Case> cases{
        {CharacterSelection, {}, false},
        {LoadingBattleEnd, {}, false},
        {CastNewRound, {CastNewRound}, true},
        {GamePlaying, {CastNewRound}, true},
        {VersusModeAfterBattle, {CastNewRound, VersusModeAfterBattle}, true},
    };
    BeginMatch(Watcher);
    for (const Case& test : cases) {
        service->Receive(First, {77});
        // Leaves a queued round behind, which the phase told next must replace: for
        // CharacterSelection the queue ends up empty.
        service->Receive(First, {68, static_cast<std::uint8_t>(CastNewRound)});
        // Cleared so that only the message under test can set it.
        Access::IsSkipIntro() = false;
        service->Receive(First, {68, static_cast<std::uint8_t>(test.phase)});
        EXPECT_THAT(Access::RemoteNetPlayerStateList(), testing::ElementsAreArray(test.queued)) << Name(test.phase);
        EXPECT_EQ(Access::IsSkipIntro(), test.skipsIntro) << Name(test.phase);
    }
}

TEST_F(RoomTest, ASpectatorWhoAsksBetweenTheTwoAnnouncementsStillFollows) {
    BeginMatch(Watcher);
    // The first fighter answers while it waits; the second has announced, and so committed, before it answers.
    service->Receive(First, {77});
    Announce(First, CastNewRound);
    service->Receive(First, {70});
    Announce(Second, CastNewRound);
    // The second fighter's commit has cleared its announcement by the time it answers.
    Announce(Second, None);
    service->Receive(Second, {70, 10});
    SendInputs(First, 1);

    Loop().SetLocalNetPlayerState(CastNewRound);
    for (const int fighter : {First, Second}) SendInputs(fighter, 1);
    // The first fighter's history is empty and two inputs follow it; the second's history holds
    // one input and one follows. Both come to 2, so none is lost or counted twice.
    EXPECT_EQ(Buffer(1).Count(), 2);
    EXPECT_EQ(Buffer(2).Count(), 2);
}

TEST_F(RoomTest, ASpectatorNeverPlaysOneRoundsInputsInAnother) {
    BeginMatch(Watcher);
    service->Receive(First, {77});
    service->Receive(First, {68, 7});
    for (const int fighter : {First, Second}) service->Receive(fighter, {70, 15, 15, 15});
    // It gets to the round just when one fighter has left it for the next.
    Announce(Second, CastNewRound);
    Loop().SetLocalNetPlayerState(CastNewRound);
    Announce(First, CastNewRound);
    for (const int fighter : {First, Second}) SendInputs(fighter, 100);
    Step();
    // Exactly the 100 neutral inputs of the new round may be left. The three old ones in each
    // history must be gone.
    for (const int player : {1, 2}) EXPECT_EQ(Buffer(player).GetInputBuffer(), std::vector<FrameInput>(100));
}

TEST_F(RoomTest, ASpectatorBeginsARoundWithTheFightersStanceAndGauge) {
    constexpr int TwoStyles = 6;
    Start({.p1 = TwoStyles});
    Seat(First);
    FakeRoom::BeginMatch();
    Room().PlayerCharacterIndex = {TwoStyles, 1};
    Room().PlayerColorSelect = Room().PlayerSelectStance = {0, 0};
    P1().MoveSet().ChangeMoveStances(CombatStances::Stance2);
    Gauge(2) = 40.5f;
    P2().state.roundsWon = 1;
    Loop().SetLocalNetPlayerState(CastNewRound);
    Announce(Second, CastNewRound);
    const std::string fightersView = StateDump::Take();
    // A copy of what the fighter sent, to be replayed to the spectator after the seat has changed.
    const std::vector<FakeRoom::Sent> told = service->sent;

    // Puts stance, gauge and rounds back, so that the spectator can only get them from the
    // replayed messages.
    P1().MoveSet().ChangeMoveStances(CombatStances::Stance1);
    Gauge(2) = 0;
    P2().state.roundsWon = 0;
    Seat(Watcher);
    FakeRoom::BeginMatch();
    for (const int fighter : {First, Second}) service->Receive(fighter, {70});
    for (const FakeRoom::Sent& message : told) service->Receive(First, message.bytes);
    Announce(Second, CastNewRound);
    Loop().SetLocalNetPlayerState(CastNewRound);
    EXPECT_EQ(StateDump::FirstDifference(fightersView, StateDump::Take()), std::nullopt);
    EXPECT_EQ(P1().myInfo->state.currentCombatStance, CombatStances::Stance2);
}

TEST_F(RoomTest, ASpectatorWhoJoinsAMatchUnderWayTakesOverHowItStandsOnce) {
    BeginMatch(Watcher);
    Room().P2CurrentGaugePoints = 40.5f;
    Room().P2RoundsWon = 1;
    // Init is the step that carries the room's gauge and rounds over into the fighter.
    P2().Init();
    EXPECT_EQ(Gauge(2), 40.5f);
    EXPECT_EQ(P2().state.roundsWon, 1);

    // What was taken over is not taken again, and a fighter takes over nothing.
    Gauge(2) = 3;
    P2().Init();
    EXPECT_EQ(Gauge(2), 3);
    Seat(First);
    FakeRoom::BeginMatch();
    Room().P1CurrentGaugePoints = 40.5f;
    Gauge(1) = 3;
    P1().Init();
    EXPECT_EQ(Gauge(1), 3);
}

}  // namespace
