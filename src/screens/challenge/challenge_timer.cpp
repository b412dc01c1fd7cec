#include "screens/challenge/challenge_timer.h"

#include "core/battle_flow.h"
#include "core/players.h"
#include "fighters/roster.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "screens/challenge/clock_reading.h"
#include "screens/challenge/leaderboard_datas.h"

void ChallengeTimer::OnStart() { Kordo::isChallengeGiveUp = false; }

void ChallengeTimer::OnFrame() {
    // Nothing runs behind a page that holds the game, or while the window is away.
    if (!startCounting || Time::IsHeld()) return;
    timer += Time::RealDelta();
    ClockReading(timer).ShowOn(TimerTextM, TimerTextS, TimerTextMs);
}

void ChallengeTimer::StartTimer(bool isPauseStart) {
    if (!isPauseStart || timer > 0) startCounting = true;
}

void ChallengeTimer::TimerEnd(bool isComplete) {
    startCounting = false;
    Kordo::completeChallengeTime = timer;
    Kordo::isChallengeComplete = isComplete;
    if (!isComplete) return;

    // The selection screen's cursor may have moved on after the choice.
    Kordo::nowSelectCharacterIndex = Kordo::RosterIndexOf(Kordo::GetPlayer1().get());
    LeaderboardDatas::Instance().SetCharacterLeaderboardData(Kordo::nowSelectCharacterIndex, timer);
}
