/*
 * Drives one game instance through an online match, from going online to the end of the last
 * battle, and writes what its witness saw to a pipe. Index 0 creates the room and the others join
 * in the order of their index, so that index and room slot agree. Fighters then pass through
 * ready, character, stage and battles, while the rest wait for the count of wins. Each step waits
 * for a condition with a time limit, and the first that fails ends the run without a report. The
 * host's marker file is the signal between processes that lets late spectators in.
 */
#include "sim/online/participant.h"

#include <thread>

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/match_events.h"
#include "core/players.h"
#include "fighters/roster.h"
#include "input/player_controllers.h"
#include "netcode/flux_capacitor.h"
#include "online/lobby/panels/network_message_screen.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "platform/base/files.h"
#include "platform/rooms/photon_network.h"
#include "platform/ui/text.h"
#include "screens/battle/versus_mode_after_battle_screen.h"
#include "screens/selection/default_character_selection_screen.h"
#include "sim/online/lobby_visitor.h"
#include "sim/text_pipe.h"

namespace {

constexpr KeyCode ConfirmKey = KeyCode::T;
/// Seconds.
constexpr double StepLimit = 60;
constexpr double RoundOverhead = 40;
constexpr double SettleTime = 1;
/// Longer than a spectator waits before it asks for the match's state.
constexpr double SpectatorRequestTime = 6;
constexpr double PressInterval = 0.5;
constexpr int StallFrame = 300;

NetworkMgr& Room() { return NetworkMgr::Ins(); }
FluxCapacitor& Loop() { return *Kordo::fluxCapacitor; }

class Participant {
public:
    Participant(const OnlineMatchOptions& options, const ParticipantPlace& place)
        : options(options), place(place), driver(LaunchOptions()) {}

    // Returning from here means failure, and the report stays unwritten. After a success the loop
    // at the end keeps the game running, because a participant who left would disturb those who
    // are still playing or watching.
    void Run(TextPipe& report) {
        if (!visitor.GoOnline()) return;
        FightWitness witness(options.dumpFolder.empty() ? "" : fmt::format("{}/{}", options.dumpFolder, place.index));
        // Fight compares this counter with the number of battles, so the subscription has to exist
        // before the first battle can end.
        Kordo::OnGameEnds.Subscribe(&witness, [this](Kordo::CharacterArg, Kordo::CharacterArg) { ++battlesSeen; });
        if (!(place.index == 0 ? CreateRoom() : JoinRoom())) return;
        if (!(NetworkMgr::IsFighterSlot(place.index) ? Fight() : Watch())) return;
        report.Write(witness.Testify().ToText());
        while (true) driver.RunFrames();
    }

private:
    DriverOptions LaunchOptions() const {
        DriverOptions launch = options.battle.driver;
        // Put in front of the settings that the battle options bring, while the start in the menu
        // goes behind them.
        launch.settings.insert(launch.settings.begin(), place.serverSettings.begin(), place.serverSettings.end());
        launch.settings.emplace_back("debug.start=menu");
        launch.dataFolder.clear();
        // As long as the index stays below the room's capacity, neither two participants of a run
        // nor runs with different seeds get the same seed.
        launch.seed = launch.seed * NetworkMgr::MaxPlayerCount + place.index;
        // Wraps around: with the default rates 60, 144 and 30, participant 3 gets 3 % 3 = 0 and
        // draws at 60 again.
        launch.framesPerSecond = options.rates[place.index % options.rates.size()];
        launch.pace = 1;
        return launch;
    }

    // Gives up as soon as the game shows a network message, instead of sitting out the time limit,
    // and puts that message in the log.
    bool Await(std::string_view what, const std::function<bool()>& condition, double seconds = StepLimit) {
        const auto hasMessage = [] { return NetworkScreen::Ins && NetworkScreen::Ins->IsMessageMode(); };
        // The wait also ends on a message, so the condition is asked once more to tell the two
        // apart.
        if (driver.AwaitOthers([&] { return condition() || hasMessage(); }, seconds) && condition()) return true;
        Log::Error("Participant {} waited in vain for {}{}", place.index, what,
                   hasMessage()
                       ? ": the message \"" + NetworkScreen::Ins->networkMessageScreen->LblMessage->text + "\" shows"
                       : "");
        return false;
    }

    /// Presses confirm again and again until the condition holds.
    bool ConfirmUntil(std::string_view what, const std::function<bool()>& condition) {
        // Looks for the condition for half a second before each press, so nothing is pressed if it
        // holds already, and a press has time to take effect before the next.
        const auto pressesOn = [&] {
            if (driver.RunUntil(condition, PressInterval)) return true;
            driver.Press(ConfirmKey);
            return false;
        };
        if (driver.AwaitOthers(pressesOn, StepLimit)) return true;
        Log::Error("Participant {} pressed in vain for {}", place.index, what);
        return false;
    }

    bool CreateRoom() {
        Kordo::config->roundOptions.totalRounds = options.rounds;
        Kordo::config->roundOptions.timer = options.timer;
        // Out of reach, so that the set is not over when the last battle is.
        Kordo::SelectRoomRule = options.battles + 1;
        NetworkScreen::Ins->CreateRoom("");
        return Await("its room", [] { return Room().PlayerNum == 0; });
    }

    bool JoinRoom() {
        // The latecomers have the highest indices. With one early and one late spectator there are
        // 4 participants, and only index 3 reaches 4 - 1.
        const bool isLate = place.index >= options.Participants() - options.lateSpectators;
        const auto isItsTurn = [&] {
            const std::vector<RoomInfo>& rooms = PhotonNetwork::GetRoomList();
            // A room with as many players as this index has everybody with a lower index in it,
            // and the next free slot is this participant's.
            return !rooms.empty() && rooms.front().playerCount == place.index &&
                   (!isLate || Files::Exists(place.roundMarker));
        };
        // Twice the usual limit, since the participants before this one must join first, and a
        // latecomer waits for the first round as well.
        if (!Await("its turn to join", isItsTurn, 2 * StepLimit)) return false;
        NetworkScreen::Ins->JoinRoom({.MatchName = PhotonNetwork::GetRoomList().front().name, .Area = 1},
                                     NetworkScreenMode::Lobby);
        return Await("its place in the room", [this] { return Room().PlayerNum == place.index; });
    }

    bool Fight() {
        ScriptedController::Install(1, Random::FreshSeed());
        if (!DeclareReady() || !ChooseCharacter() || !ChooseStage()) return false;
        if (!Await("the first round", [] { return Loop().UsesRollback(); })) return false;
        // Written only once the round is on, because latecomers join as soon as the file exists.
        if (place.index == 0) Files::Replace(place.roundMarker, "");
        if (place.index == 1 && Await("its stall", [] { return Kordo::currentFrame >= StallFrame; })) {
            // Sleeping on the thread that drives the game stops its frames altogether, network
            // handling on that thread included. A stall of 0 returns at once.
            std::this_thread::sleep_for(std::chrono::duration<double>(options.stall));
        }
        // The target is set anew on each pass, one above the battles seen so far, so each pass
        // waits for exactly one more end.
        while (AwaitBattlesEnd(battlesSeen + 1)) {
            // The local end of a battle is not enough: the network state has to have moved on too
            // before the result counts or a rematch is chosen.
            if (!Await("the end's commit",
                       [] { return Loop().ChkNowNetPlayerState(NetPlayerState::VersusModeAfterBattle); })) {
                return false;
            }
            if (battlesSeen == options.battles) return true;
            if (!ConfirmUntil("the rematch", [] { return !VersusModeAfterBattleScreen::Ins; })) return false;
        }
        return false;
    }

    bool DeclareReady() {
        // Latecomers are left out of the count, as they come only after the first round has begun
        // and waiting for them would never end.
        const int early = options.Participants() - options.lateSpectators;
        if (!Await("the others", [early] { return Room().PlayerCount() == early; })) return false;
        // With spectators in the room, the fighters hold back long enough for them to have asked
        // for the match's state.
        driver.RunSeconds(options.spectators > 0 ? SpectatorRequestTime : SettleTime);
        Kordo::UnlockCharacterInVersusMode(Kordo::config->characters.at(Character()));
        return visitor.Choose("Room/Items/Ready");
    }

    bool ChooseCharacter() {
        const auto isOpen = [] {
            return DefaultCharacterSelectionScreen::Ins &&
                   Loop().ChkNowNetPlayerState(NetPlayerState::CharacterSelection);
        };
        if (!Await("the character selection", isOpen)) return false;
        driver.RunSeconds(SettleTime);
        DefaultCharacterSelectionScreen::Ins->SetHoverIndex(Kordo::GetLocalPlayer(), Character());
        return ConfirmUntil("its character",
                            [this] { return Room().PlayerCharacterIndex[place.index] == Character(); });
    }

    bool ChooseStage() {
        const auto isChosen = [] { return Room().SelectStageIndex >= 0; };
        // Only the host presses; the other fighter waits for the choice to arrive. A negative
        // index means that no stage is chosen yet.
        return place.index == 0 ? ConfirmUntil("its stage", isChosen) : Await("the stage", isChosen);
    }

    bool Watch() {
        // A latecomer may be hurried past the end of a battle, but the count of wins reaches it all the same.
        const auto isOver = [this] {
            return Room().PlayerWinNum[0] + Room().PlayerWinNum[1] == options.battles &&
                   VersusModeAfterBattleScreen::Ins;
        };
        // With the defaults a battle may take 2 * 3 * (12 + 40) = 312 seconds, so a single one is
        // given 120 + 312 = 432.
        return Await("the last battle's end", isOver, 2 * StepLimit + options.battles * LongestBattle());
    }

    bool AwaitBattlesEnd(int count) {
        return Await(
            "the battle's end", [&] { return battlesSeen >= count; }, LongestBattle());
    }

    /// With room for drawn rounds.
    double LongestBattle() const { return 2 * options.rounds * (options.timer + RoundOverhead); }
    // Spectators would get the second fighter's character here, but only the steps of a fight ask
    // for it.
    int Character() const { return place.index == 0 ? options.battle.p1 : options.battle.p2; }

    // The order of these members matters: the driver's launch options are made from the options
    // and the place, and the visitor needs the driver. Both references must outlive the
    // participant.
    const OnlineMatchOptions& options;
    const ParticipantPlace& place;
    GameDriver driver;
    LobbyVisitor visitor{driver};
    int battlesSeen = 0;
};

}  // namespace

void Participate(const OnlineMatchOptions& options, const ParticipantPlace& place, TextPipe& report) {
    Participant(options, place).Run(report);
}
