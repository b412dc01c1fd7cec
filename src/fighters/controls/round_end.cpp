/// From a KO, a draw or the end of time to the next round or the end of the match.
#include "core/battle_flow.h"
#include "core/camera_fade.h"
#include "core/delayed_actions.h"
#include "core/match_events.h"
#include "core/online_status.h"
#include "core/subsystems.h"
#include "fighters/buffs/buff_manager.h"
#include "fighters/camera_script.h"
#include "fighters/controls/training.h"
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"
#include "fighters/projectiles/projectile_move_script.h"

namespace {

// Seconds
constexpr float AfterSlowMotion = 1.5f;
constexpr float LandingRetry = 1;
constexpr float NewRoundAfterLyingWin = 0.2f;
constexpr float OutroAfterLyingWin = 0.3f;
constexpr float BeforeFade = 1;
constexpr float BeforeRoundWithoutFade = 2;
constexpr float FadeOut = 1;
constexpr float FadeIn = 2;

/// Round numbers travel as one byte.
constexpr int LastRoundNumber = 250;

using Step = void (ControlsScript::*)();

void After(float seconds, ControlsScript& fighter, Step step) {
    Kordo::DelaySynchronizedAction(Action(&fighter, step), seconds);
}

// Both paths take about 2 s: a wait of 1 s and a fade of 1 s when positions are reset, or a plain
// wait of 2 s when they are not. The fade hides the fighters being moved, so it is left out when
// they stay where they are.
void ScheduleNextRound(ControlsScript& fighter, Step fade, Step start) {
    fighter.state.potentialBlock = false;
    fighter.opControlsScript->state.potentialBlock = false;
    if (Rules().roundOptions.resetPositions) {
        After(BeforeFade, fighter, fade);
    } else {
        After(BeforeRoundWithoutFade, fighter, start);
    }
    // There may be no buff manager, in which case nothing needs telling.
    if (BuffManager* buffs = Kordo::GetBuffManager()) buffs->NewRound();
}

void FadeOutThen(ControlsScript& fighter, Step start) {
    CameraFade::StartAlphaFade(Color::Black(), false, FadeOut, 0, Action(&fighter, start));
}

/// A spectator is told the round's number.
void CountRounds(int passed) {
    if (!Kordo::Online().isConnected() || Kordo::Online().IsFighter()) Rules().currentRound += passed;
}

}  // namespace

void ControlsScript::ResetTimeScale() { Kordo::SetTimeScale(Rules().gameSpeed); }

// Locks movement and input before the speed returns to normal, so neither fighter can act in the
// 1.5 s until EndRound.
void ControlsScript::ReturnTimeScale() {
    Rules().lockMovements = true;
    Rules().lockInputs = true;
    ResetTimeScale();
    After(AfterSlowMotion, *this, &ControlsScript::EndRound);
}

// Runs on the loser, so the opponent is the winner throughout.
void ControlsScript::EndRound() {
    if (!opPhysicsScript) return;
    // While either fighter is in the air, the whole step is put off by a second and tried again;
    // nothing has been changed or counted by then.
    if (!Physics().IsGrounded() || !opPhysicsScript->IsGrounded()) {
        return After(LandingRetry, *this, &ControlsScript::EndRound);
    }

    ControlsScript& winner = *opControlsScript;
    KillCurrentMove();
    winner.KillCurrentMove();
    SkipIntrolClear();
    Kordo::SetGrayScale(true);
    if (!IsTraining()) ++winner.state.roundsWon;
    Kordo::FireRoundEnds(opInfo, myInfo);

    const RoundOptions& round = Rules().roundOptions;
    const bool winnerIsDown = winner.state.currentState == PossibleStates::Down;
    // Integer division gives the wins that do not yet decide the match: with 3 rounds the limit is
    // 1, so a first win leads to a new round and a second to the outro.
    if (winner.state.roundsWon <= round.totalRounds / 2) {
        After(winnerIsDown ? NewRoundAfterLyingWin : round.newRoundDelay, *this, &ControlsScript::NewRound);
    } else if (winnerIsDown) {
        After(OutroAfterLyingWin, *this, &ControlsScript::PlayOutroAndEndGame);
    } else {
        PlayOutroAndEndGame();
    }
}

// Still runs on the loser: the opponent plays the outro, and the end of the game is scheduled from
// here.
void ControlsScript::PlayOutroAndEndGame() {
    opControlsScript->SetMoveToOutro();
    After(Rules().roundOptions.endGameDelay, *this, &ControlsScript::EndGame);
}

void ControlsScript::SetMoveToOutro() {
    if (const Ref<MoveInfo>& outro = MoveSet().GetOutro()) SetMove(MoveSetScript::InstantiateMove(outro));
    // Set even when the fighter has no outro move.
    state.outroPlayed = true;
}

void ControlsScript::EndGame() {
    cameraScript->state.killCamMove = true;
    Kordo::FireGameEnds(opInfo, myInfo);
}

void ControlsScript::DrawGame() {
    // A draw counts for both, unless that would decide the match.
    const int limit = (Rules().roundOptions.totalRounds - 1) / 2;
    int& opponentRounds = opControlsScript->state.roundsWon;
    // With 3 rounds the limit is 1: a draw at 0-0 counts and makes it 1-1, while a draw at 1-0
    // leaves the score alone and leads to an ordinary new round.
    const bool counts = state.roundsWon < limit && opponentRounds < limit;
    if (counts) {
        ++state.roundsWon;
        ++opponentRounds;
        ScheduleNextRound(*this, &ControlsScript::DrawGameFade, &ControlsScript::StartDrawGame);
    } else {
        NewRound();
    }
    Kordo::FireDrawTime(counts);
}

void ControlsScript::NewRound() {
    ScheduleNextRound(*this, &ControlsScript::NewRoundFade, &ControlsScript::StartNewRound);
}

void ControlsScript::NewRoundFade() { FadeOutThen(*this, &ControlsScript::StartNewRound); }

void ControlsScript::DrawGameFade() { FadeOutThen(*this, &ControlsScript::StartDrawGame); }

void ControlsScript::StartNewRound() {
    CountRounds(1);
    // Holds the number at 250, so it still fits into the one byte it travels in.
    Rules().currentRound = std::min(Rules().currentRound, LastRoundNumber);
    StartRound();
}

void ControlsScript::StartDrawGame() {
    // A counted draw gave each fighter a round, so the number moves on by two: after a draw in
    // round 1 comes round 3.
    CountRounds(2);
    StartRound();
}

void ControlsScript::StartRound() {
    Kordo::ResetTimer();
    ResetData(true);
    // After a double KO the other fighter has no life to carry over.
    opControlsScript->ResetData(opControlsScript->state.isDead);
    // Goes by the same option as ScheduleNextRound, so the fade in follows only where the screen
    // was faded to black.
    if (Rules().roundOptions.resetPositions) {
        CameraFade::StartAlphaFade(Color::Black(), true, FadeIn);
        cameraScript->ResetCam();
    }
    Rules().lockInputs = true;
    Kordo::ResetRoundCast();
    Kordo::CastNewRound(false);
    // Movement may be allowed before the round begins, but input was locked above regardless of
    // that option.
    Rules().lockMovements = !Rules().roundOptions.allowMovement;
}

// Only marks the projectiles of both fighters for removal and leaves the lists untouched, so it
// does not disturb the loop. The opponent may be absent.
void ControlsScript::SkipIntrolClear() {
    for (const ControlsScript* owner : {this, opControlsScript.Get()}) {
        if (!owner) continue;
        for (ProjectileMoveScript* projectile : owner->projectiles) {
            if (projectile) projectile->state.destroyMe = true;
        }
    }
}
