// What the battle HUD does with the result of a round: the markers, and the celebration of a won match.
#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/sound.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "fighters/roster.h"
#include "input/mobile_input_display_controller.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "online/protocol/room_messages.h"
#include "platform/animation/animator.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "screens/challenge/challenge_timer.h"
#include "screens/hud/default_battle_gui.h"
#include "screens/widgets/show.h"

namespace {

/// Win counts travel as one byte.
constexpr int MaxWinCount = 255;

// A fighter who is not there counts as having won no rounds, so callers need no null test.
int RoundsWonBy(int player) {
    const ControlsScript* fighter = Kordo::GetControlsScript(player);
    return fighter ? fighter->state.roundsWon : 0;
}

// Stops at the limit: 255 stays 255, where a byte would wrap round to 0.
void CountOneMore(int& wins) { wins = std::min(wins + 1, MaxWinCount); }

// The two counters hold a winning streak, as the loser's goes back to 0. With player 1 at 3, a win
// by player 2 leaves 0 and 1. Modes other than versus and network play count nothing.
void CountMatchWin(int winner) {
    if (Kordo::gameMode != GameMode::VersusMode && !Kordo::isNetworkMode()) return;
    CountOneMore(winner == 1 ? Kordo::p1WinCounter : Kordo::p2WinCounter);
    (winner == 1 ? Kordo::p2WinCounter : Kordo::p1WinCounter) = 0;

    // Only the peer with number 0 keeps the room's tally and sends it to all, so one match is not
    // counted once per machine. Unlike the streak above, the loser's number stays as it is.
    if (!Kordo::isConnected() || NetworkMgr::Ins().PlayerNum != 0) return;
    CountOneMore(NetworkMgr::Ins().PlayerWinNum[winner - 1]);
    SendRevMessage::SendPlayerWinNum(SendTarget::All);
}

}  // namespace

/// Logs what is missing.
bool DefaultBattleGUI::HasMarkers(int player) const {
    if (!wonRounds.HasSprites()) return false;
    const int expected = wonRounds.GetNumberOfRoundsImages();
    const int found = Count(GuiOf(player).wonRoundsImages);
    if (found < expected) {
        Log::Error(
            "Player {}: not enough \"Won Rounds\" Images not found! Expected:{} / Found: {}\n"
            "Make sure you have set the images correctly in the Editor",
            player, expected, found);
    }
    return found >= expected;
}

// Redraws the markers from the rounds won, filling from the first one. With 2 wins and 3 markers,
// indexes 0 and 1 are won and glow, and index 2 is open.
void DefaultBattleGUI::UpdatePlayerRoundWon() {
    for (const int player : Players) {
        PlayerGUI& gui = GuiOf(player);
        for (int index = 0; index < Count(gui.wonRoundsImages); ++index) {
            const bool isWon = index < RoundsWonBy(player);
            gui.SetMarker(index, isWon ? wonRounds.WonRounds : wonRounds.NotFinishedRounds, isWon);
        }
    }
}

void DefaultBattleGUI::MarkWonRound(int player) {
    if (!HasMarkers(player)) return;
    const bool isByRound = wonRounds.VisibleImages == VisibleRoundImages::AllRounds;
    // If a player takes round 3 as their second win, `AllRounds` marks index 2 and `WonRounds`
    // marks index 1. For the latter, `roundsWon` must already include this round, or the marker
    // before it is set again.
    const int number = isByRound ? Kordo::config->currentRound : RoundsWonBy(player);
    GuiOf(player).SetMarker(number - 1, wonRounds.WonRounds, true);
}

void DefaultBattleGUI::OnRoundEnd(Kordo::CharacterArg winner, Kordo::CharacterArg loser) {
    // Any answer other than 1 is taken as player 2, so the number is valid for GuiOf and for the
    // announcer.
    const int winningPlayer = PlayerOf(winner) == 1 ? 1 : 2;
    const int losingPlayer = PlayerOf(loser) == 1 ? 1 : 2;
    if (Kordo::gameMode == GameMode::TrainingRoom) {
        Log::Info("Training mode not add woncount !");
    } else {
        MarkWonRound(winningPlayer);
        // A lost round has a marker only when the markers stand for rounds. In the other layout
        // the loser's markers stay as they are.
        if (wonRounds.VisibleImages == VisibleRoundImages::AllRounds && HasMarkers(losingPlayer)) {
            GuiOf(losingPlayer).SetMarker(Kordo::config->currentRound - 1, wonRounds.LostRounds, false);
        }
    }
    if (Kordo::gameMode == GameMode::BossBattle) SetShown(challengeTimer, false);

    // Only the life at the end of the round is compared, and it has to match the full value
    // exactly; one point less is no perfect.
    if (winner->state.currentLifePoints == static_cast<float>(winner->lifePoints)) {
        Speak(announcer.perfect);
        const ControlsScript* fighter = Kordo::GetControlsScript(winningPlayer);
        OnNewAlert(SetStringValues(Kordo::config->selectedLanguage->perfect, fighter), nullptr);
    }
    // The winner needs more than half of the rounds. For 3 rounds, 3 / 2 is 1, so the second win
    // ends the match; for 4 it takes 3 wins.
    if (RoundsWonBy(winningPlayer) > Kordo::config->roundOptions.totalRounds / 2) CelebrateMatch(winningPlayer);
}

// Announces the winner, clears the fight's displays out of the way, and then counts the win and
// changes the music. OnRoundEnd calls it once the deciding round is won.
void DefaultBattleGUI::CelebrateMatch(int winner) {
    const RoundOptions& rules = Kordo::config->roundOptions;
    const bool isStory = Kordo::gameMode == GameMode::StoryMode;
    Speak(winner == 1 ? announcer.player1Wins : announcer.player2Wins);
    if (MainAlertControl* banner = mainAlertController) {
        // In the story, winners 1 and 2 become 3 and 4, which selects the story's own pictures;
        // elsewhere the number is the player's.
        const int number = isStory ? MainAlertControl::StoryPlayer1 + winner - 1 : winner;
        const ControlsScript* fighter = Kordo::GetControlsScript(winner);
        const std::string name = fighter ? Kordo::ShownName(*fighter->myInfo, " ") : "";
        Kordo::DelaySynchronizedAction(Action(banner, [banner, number, name] { banner->ShowPlayerWin(number, name); }),
                                       rules.playerWinDisplayDelay);
    }
    mainAlertTimer = rules.playerWinDisplayTime;

    for (Animator* part : fadeOutAnimes) {
        if (part) part->Play("FadeOut");
    }
    SetShown(timer, false);
    SetShown(unlimited, false);
    SetShown(timerBack, false);
    MobileInputDisplayController::HideMobileInput();

    CountMatchWin(winner);
    // Only the story has a tune for losing, because a win by player 2 is the player's defeat
    // there. In the other modes either winner gets the victory music.
    const Ref<AudioClip>& music = isStory && winner == 2 ? rules.loseMusic : rules.victoryMusic;
    if (music) Kordo::PlayMusic(music, false);
}

// When both won the round, each gets a marker; otherwise the markers stay as they are. It does not
// test whether the match is decided.
void DefaultBattleGUI::OnDrawGame(bool bothWon) {
    OnNewAlert(SetStringValues(Kordo::config->selectedLanguage->drawGame, nullptr), nullptr);
    if (!bothWon) return;
    for (const int player : Players) MarkWonRound(player);
}
