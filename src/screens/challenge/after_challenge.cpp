/*
 * Fills the challenge's result page from what the stopwatch left in the `Kordo` globals, and from
 * the saved best time of player 1's character. The page appears without waiting for its buttons,
 * which a routine shows later.
 */
#include "screens/challenge/after_challenge.h"

#include "core/battle_flow.h"
#include "core/players.h"
#include "core/sound.h"
#include "fighters/roster.h"
#include "input/mobile_input_display_controller.h"
#include "screens/challenge/clock_reading.h"
#include "screens/challenge/leaderboard_datas.h"
#include "screens/widgets/show.h"

namespace {

/// Seconds of game time, which stands while a video plays over the screen.
constexpr float ButtonsDelay = 1;

}  // namespace

void AfterChallenge::OnShow() {
    BattleResultScreen::OnShow();
    SetShown(challengeComplete, Kordo::isChallengeComplete);
    SetShown(challengeFail, !Kordo::isChallengeComplete);
    ClockReading(Kordo::completeChallengeTime).ShowOn(completeTimeM, completeTimeS, completeTimeMS);
    const int character = Kordo::RosterIndexOf(Kordo::GetPlayer1().get());
    // The lookup also writes `nowSelectCharacterIndex`, so showing this page moves that index to
    // player 1's character.
    SetText(bestTime, LeaderboardDatas::Instance().GetCharacterLeaderboardData(character).bestScore);
    MobileInputDisplayController::HideMobileInput();
    StartRoutine(ShowButtonsLater());
}

Routine AfterChallenge::ShowButtonsLater() {
    co_await Wait::Seconds(ButtonsDelay);
    SetShown(ButtonsGroup, true);
}

void AfterChallenge::RetryBtn() {
    // Once `isBackToMenu` is set, a retry neither sounds nor restarts the battle.
    if (isBackToMenu) return;
    Kordo::PlaySound(selectSound);
    Kordo::RepeatBattle();
}

void AfterChallenge::OnLeaving() { Kordo::PlaySound(cancelSound); }
