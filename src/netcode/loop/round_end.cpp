/*
 * Decides when a round is over, by a knockout or by the timer, and sets off what follows. Both
 * ways stop the timer, set IsGameEnd so that the end is handled once, settle the result and
 * schedule the closing action with a delay. In a predicted frame they just raise IsFakeGameEnd,
 * since the prediction may yet be undone. Knockouts can also go through slow motion, which runs
 * longer if the winner's move is a super.
 */
#include "core/battle_flow.h"
#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/match_events.h"
#include "core/sound.h"
#include "fighters/controls_script.h"
#include "moves/move_info.h"
#include "netcode/flux_capacitor.h"
#include "netcode/protocol/send_rev_message.h"
#include "platform/base/strings.h"
#include "platform/scene/time.h"
#include "stage/effects/ko_effect_controller.h"

namespace {

/// Seconds.
constexpr float RoundEndDelay = 3;
constexpr float SlowMotionTime = 0.4f;
constexpr float FinishWithoutMoveTime = 0.2f;
constexpr float Percent = 0.01f;

// Life as a part of full life, so that fighters with different totals can be compared: 300 of 1000
// with a factor of 1.5 gives 0.2.
float LifeShare(const ControlsScript& fighter, float fullLifeFactor = 1) {
    return fighter.myInfo->state.currentLifePoints / (static_cast<float>(fighter.myInfo->lifePoints) * fullLifeFactor);
}

const MoveInfo* WinnersMove(const ControlsScript& loser) {
    return loser.opControlsScript ? loser.opControlsScript->state.currentMove.get() : nullptr;
}

/// Lets the winner's super play out at full speed before the round ends.
void FinishSuper(ControlsScript& loser) {
    Kordo::SetTimeScale(Kordo::config->gameSpeed);
    const MoveInfo* move = WinnersMove(loser);
    // What is left of the move in seconds: at frame 45 of 60 with a step of 0.02, that is 0.3.
    const float rest = move ? Time::FixedStep() * static_cast<float>(move->totalFrames - move->state.currentFrame)
                            : FinishWithoutMoveTime;
    Kordo::DelaySynchronizedAction(Action(&loser, &ControlsScript::ReturnTimeScale), rest);
}

void StartSlowMotionKO(ControlsScript& loser) {
    const RoundOptions& options = Kordo::config->roundOptions;
    // Multiplies the current speed instead of replacing it, so a game speed other than 1 still has
    // its effect.
    Kordo::SetTimeScale(Kordo::timeScale() * options.SlowMotionKOScale);
    const MoveInfo* move = WinnersMove(loser);
    // A super is recognised by its name, in upper or lower case, so renaming a move can change how
    // its knockout plays.
    if (!move || !Contains(ToLower(move->moveName), "super")) {
        return Kordo::DelaySynchronizedAction(Action(&loser, &ControlsScript::ReturnTimeScale), SlowMotionTime);
    }
    // Two stages: slow motion for the configured time, then FinishSuper restores the speed and
    // waits for the rest of the move.
    Kordo::DelaySynchronizedAction(Action(&loser, [&loser] { FinishSuper(loser); }), options.SlowMotionKODelayTime);
    const SceneObject* koCamera = SceneObject::Find("KoCamera");
    if (auto* effect = koCamera ? koCamera->Get<KoEffectController>() : nullptr) {
        effect->Display();
        Kordo::DelaySynchronizedAction(Action(effect, &KoEffectController::Disappear), options.SlowMotionKODelayTime);
    }
}

void CountDownTimer() {
    const GlobalInfo& config = *Kordo::config;
    if (config.roundOptions.hasTimer && Kordo::timer > 0 && !Kordo::pauseTimer) {
        if (Kordo::gameMode != GameMode::TrainingRoom || !config.trainingModeOptions.freezeTime) {
            // timerSpeed is a percentage: 100 takes one second off per second of steps, 50 half of
            // that.
            Kordo::timer -= Time::FixedStep() * (config.roundOptions.timerSpeed * Percent);
        }
        // intTimer is the whole second being shown. When the timer falls from 90 to 89.98, it
        // becomes 89 and the event fires, once for that second.
        if (Kordo::timer < static_cast<float>(Kordo::intTimer)) {
            --Kordo::intTimer;
            Kordo::FireTimer(Kordo::timer);
        }
    }
    // Clamping to exactly 0 is what lets UpdateTimer test the timer with a plain comparison.
    Kordo::timer = std::max(Kordo::timer, 0.0f);
    Kordo::intTimer = std::max(Kordo::intTimer, 0);
}

/// What ends a round that ran out of time: the loser's EndRound, or a draw.
Action TimeOverVerdict(ControlsScript& first, ControlsScript& second) {
    const float share1 = LifeShare(first);
    // In a boss battle the second fighter's full life is scaled. 500 of 1000 against 600 of 1000
    // with a factor of 1.5 is 0.5 against 0.4, so the second fighter loses.
    const float share2 =
        LifeShare(second, Kordo::gameMode == GameMode::BossBattle ? Kordo::config->bossBattleStartLife : 1);
    if (share1 == share2) return {&first, &ControlsScript::DrawGame};
    return {share1 > share2 ? &second : &first, &ControlsScript::EndRound};
}

}  // namespace

void FluxCapacitor::ChkPlayerDead() {
    ControlsScript* first = Kordo::p1ControlsScript;
    ControlsScript* second = Kordo::p2ControlsScript;
    if (!first || !second || Kordo::IsGameEnd || (!first->state.isDead && !second->state.isDead)) return;
    // Nothing that cannot be taken back, such as sounds, alerts or messages, may happen in a
    // predicted frame. The flag also stops Predict from going further.
    if (IsFake) {
        IsFakeGameEnd = true;
        return;
    }

    const bool isDraw = first->state.isDead && second->state.isDead;
    // If both are dead this is the second fighter, so a draw plays the first one's death sound
    // below and then the second one's.
    ControlsScript& loser = second->state.isDead ? *second : *first;
    if (isDraw) {
        Kordo::PlaySound(first->myInfo->deathSound);
    } else {
        Kordo::FireAlert(Kordo::config->selectedLanguage->ko, nullptr);
    }
    Kordo::PlaySound(loser.myInfo->deathSound);
    Kordo::PauseTimer();
    Kordo::IsGameEnd = true;
    ChkSetWinLoseState();

    if (isDraw) {
        Kordo::DelaySynchronizedAction(Action(first, &ControlsScript::DrawGame), RoundEndDelay);
    } else if (Kordo::config->roundOptions.slowMotionKO) {
        StartSlowMotionKO(loser);
    } else {
        Kordo::DelaySynchronizedAction(Action(&loser, &ControlsScript::EndRound), RoundEndDelay);
    }
}

void FluxCapacitor::UpdateTimer() {
    CountDownTimer();
    ControlsScript* first = Kordo::p1ControlsScript;
    ControlsScript* second = Kordo::p2ControlsScript;
    // Locked movement means that the round has not begun or is already closing, so a timer at 0
    // does not count then.
    if (Kordo::timer != 0 || !first || !second || Kordo::config->lockMovements || Kordo::IsGameEnd) return;
    if (IsFake) {
        IsFakeGameEnd = true;
        return;
    }
    Kordo::PauseTimer();
    Kordo::config->lockMovements = true;
    Kordo::config->lockInputs = true;
    Kordo::IsGameEnd = true;
    ChkSetWinLoseState();
    Kordo::FireTimeOver();
    Kordo::DelaySynchronizedAction(TimeOverVerdict(*first, *second), RoundEndDelay);
}

void FluxCapacitor::ChkSetWinLoseState() {
    if (!Kordo::p1ControlsScript || !Kordo::p2ControlsScript) return;
    const float share1 = LifeShare(*Kordo::p1ControlsScript);
    const float share2 = LifeShare(*Kordo::p2ControlsScript);
    // Equal shares are a draw, so two fighters who both end at 0 life get the same result
    // whichever fell first.
    LocalWinLoseState = share1 > share2   ? WinLoseState::Player1
                        : share1 < share2 ? WinLoseState::Player2
                                          : WinLoseState::Draw;
    if (IsNetworkGame()) SendRevMessage::SendWinLoseState();
}
