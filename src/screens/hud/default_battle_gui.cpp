/*
 * Draws the battle HUD and steps it in fixed time. OnGameBegin sets it up once and fills in the
 * fighters; from then on a step handles Start, lets an open pause screen take over, or moves the
 * announcement timer, life bars and gauges towards the fighters' real state. Pausing comes back as
 * a match event that opens or closes the pause screen. Save and Restore carry what a simulated
 * frame changes, so a rollback can replay frames without leaving the bars ahead of the match.
 */
#include "screens/hud/default_battle_gui.h"

#include <cmath>

#include "core/game_time.h"
#include "core/kordo_manager.h"
#include "core/match_events.h"
#include "core/overlay.h"
#include "core/players.h"
#include "core/sound.h"
#include "fighters/character_info.h"
#include "input/ui/menu_input.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "platform/animation/animator.h"
#include "platform/devices/devices.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui.h"
#include "platform/ui/image.h"
#include "screens/challenge/challenge_timer.h"
#include "screens/flow/fight_mode.h"
#include "screens/screen_switch.h"
#include "screens/widgets/show.h"
#include "stage/script/stage_controller.h"

namespace {

/// How much faster than other life bars the boss's fills.
constexpr float BossRefillFactor = 3;

bool IsBossBattle() { return Kordo::gameMode == GameMode::BossBattle; }

float LifeOf(const BattleGUI::PlayerInfo& player) { return player.character->state.currentLifePoints; }

void ShowDebugTexts(bool shown) {
    for (ScreenText* text : {Kordo::debugger1.Get(), Kordo::debugger2.Get()}) {
        if (text) text->SetEnabled(shown);
    }
}

void HideParentOf(const SceneObject* object) {
    if (object) SetShown(object->Parent(), false);
}

}  // namespace

void DefaultBattleGUI::OnShow() {
    BattleGUI::OnShow();
    Kordo::OnHurt.Subscribe(this, &DefaultBattleGUI::EnableHPHurtFx);
    Kordo::OnFramesReplayed.Subscribe(this, &DefaultBattleGUI::SetNowCombox);
    hiding = false;
    ShowDebugTexts(Kordo::config->debugOptions.debugMode);
    // Highest hit count first: 3, 10, 5 become 10, 5, 3. Entries with equal counts keep their
    // configured order.
    std::stable_sort(announcer.combos.begin(), announcer.combos.end(),
                     [](const ComboAnnouncer& a, const ComboAnnouncer& b) { return a.hits > b.hits; });
}

void DefaultBattleGUI::OnHide() {
    ShowDebugTexts(false);
    // Set before the pause is closed: otherwise ClosePause would start the battle music again, and
    // OnGamePaused a boss battle's challenge timer, for a HUD that is going away.
    hiding = true;
    OnGamePaused(false);
    Kordo::OnHurt.Unsubscribe(this);
    Kordo::OnFramesReplayed.Unsubscribe(this);
    BattleGUI::OnHide();
}

void DefaultBattleGUI::OnCovered() {
    if (mainAlertController) mainAlertController->CloseAll();
}

int DefaultBattleGUI::PlayerOf(Kordo::CharacterArg character) const {
    if (!character) return 0;
    return character == player1.character ? 1 : character == player2.character ? 2 : 0;
}

ButtonPress DefaultBattleGUI::GetReverseButtonPress(ButtonPress button) {
    switch (button) {
        case ButtonPress::DownForward: return ButtonPress::DownBack;
        case ButtonPress::DownBack: return ButtonPress::DownForward;
        case ButtonPress::UpForward: return ButtonPress::UpBack;
        case ButtonPress::UpBack: return ButtonPress::UpForward;
        default: return button;
    }
}

// Set-up

void DefaultBattleGUI::Init() {
    if (std::exchange(FIsInit, true)) return;
    // OnStart is empty in this class, so the base's start happens here, when the first game
    // begins.
    KordoScreen::OnStart();
    // The rounds needed for a majority: of 3 rounds 2, of 5 rounds 3, of a single round 1.
    const int roundsToWin = (Kordo::config->roundOptions.totalRounds - 1) / 2 + 1;
    player1GUI.SetMarkerCount(roundsToWin, -1);
    player2GUI.SetMarkerCount(roundsToWin, 1);
    ShowWinCounters();
    ShowWhoPlays();
    if (Kordo::ActiveFightMode() == FightMode::PVB) HideWhatTheBossLacks();
}

void DefaultBattleGUI::ShowWinCounters() {
    std::array wins{0, 0};
    if (Kordo::isConnected()) {
        wins = NetworkMgr::Ins().PlayerWinNum;
    } else if (Kordo::gameMode == GameMode::VersusMode) {
        wins = {Kordo::p1WinCounter, Kordo::p2WinCounter};
    }
    const auto caption = [](int count) { return count > 0 ? "Win " + std::to_string(count) : ""; };
    SetText(p1Counter, caption(wins[0]));
    SetText(p2Counter, caption(wins[1]));
}

// The online names come last, as they replace the CPU captions set above them. PlayerSteamID
// counts from 0, hence `player - 1`.
void DefaultBattleGUI::ShowWhoPlays() {
    const FightMode mode = Kordo::ActiveFightMode();
    if (mode == FightMode::CVC) SetText(player1GUI.PlayerText, "CPU");
    if (mode != FightMode::PVP && mode != FightMode::Training) SetText(player2GUI.PlayerText, "CPU");
    if (!Kordo::isConnected()) return;
    for (const int player : Players) {
        SetShown(GuiOf(player).PlayerText, true);
        SetText(GuiOf(player).PlayerText, Kordo::Ins->PlayerSteamID[player - 1]);
    }
}

void DefaultBattleGUI::HideWhatTheBossLacks() {
    // Disables the image and not its object, which OnTimer still shows when time is unlimited.
    if (Image* sign = unlimited ? unlimited->Get<Image>() : nullptr) sign->SetEnabled(false);
    HideParentOf(p2GaugeFillFx);
    for (const int player : Players) {
        if (!GuiOf(player).roundGlows.empty()) HideParentOf(GuiOf(player).roundGlows.front());
    }
}

void DefaultBattleGUI::OnGameBegin(Kordo::CharacterArg first, Kordo::CharacterArg second,
                                   const Ref<StageOptions>& stage) {
    Init();
    // Fills player1 and player2, whose characters the loop below reads, so it can't move down.
    BattleGUI::OnGameBegin(first, second, stage);
    for (const int player : Players) {
        HasMarkers(player);
        const int color = player == 1 ? Kordo::P1SelectColor : Kordo::P2SelectColor;
        GuiOf(player).ShowCharacter(*InfoOf(player).character, color, Kordo::config->gameGUI.hasGauge);
    }
    if (Kordo::isConnected() && !NetworkMgr::Ins().IsFighter()) UpdatePlayerRoundWon();

    SetShown(timer, Kordo::config->roundOptions.hasTimer);
    // After the line above, since OnTimer hides the timer again for unlimited time and in the
    // training room. The call also puts the starting time on show before the clock has run.
    OnTimer(Kordo::config->roundOptions.timer);
    if (IsBossBattle()) SetShown(challengeTimer, true);
}

void DefaultBattleGUI::OnGameEnd(Kordo::CharacterArg winner, Kordo::CharacterArg loser) {
    BattleGUI::OnGameEnd(winner, loser);
    for (Text* text : {player1GUI.name.Get(), player2GUI.name.Get(), info.Get(), timer.Get()}) SetText(text, "");
}

void DefaultBattleGUI::OnTimer(float time) {
    if (!timer) return;
    // Infinity has no integer value, so it is caught before rounding. A time of 59.6 reads 60.
    timer->text = std::isinf(time) ? "??" : std::to_string(Math::RoundToInt(time));
    if (!std::isinf(time) && Kordo::gameMode != GameMode::TrainingRoom) return;
    SetShown(timer, false);
    SetShown(unlimited, true);
}

// The step

void DefaultBattleGUI::DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                                     const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) {
    // Before the check of `isRunning`, so a round banner's delays and fade go on whether or not
    // the game runs.
    if (mainAlertController) mainAlertController->DoFixedUpdate();
    if (!isRunning) return;

    // From the tables, in which a Start that has just closed the pause screen no longer counts.
    HandleStart(WentDown(ButtonPress::Start, player1PreviousInputs, player1CurrentInputs),
                WentDown(ButtonPress::Start, player2PreviousInputs, player2CurrentInputs));
    if (pause && pause->IsEnabled()) {
        return pause->DoFixedUpdate(player1PreviousInputs, player1CurrentInputs, player2PreviousInputs,
                                    player2CurrentInputs);
    }

    StepMainAlert();
    for (const int player : Players) {
        GuiOf(player).StepAlertText();
        StepLife(player);
        StepGauge(player);
    }
}

void DefaultBattleGUI::HandleStart(bool byPlayer1, bool byPlayer2) {
    // Start does nothing while the HUD hides, in network play, or once either fighter is out of
    // life.
    if (hiding || Kordo::isNetworkMode() || LifeOf(player1) <= 0 || LifeOf(player2) <= 0) return;
    StageController& stage = StageController::Instance();
    // During the stage's script any key counts, outside it only Start.
    if (!byPlayer1 && !byPlayer2 && !(stage.isRuningScript() && Devices::Step().AnyKeyDown())) return;

    // Player 1 goes first if both press. A skip by some other key counts as player 2's.
    whoPressPause = byPlayer1 ? 1 : 2;
    if (stage.isRuningScript()) {
        stage.DoSkipIntro();
    } else if (CanPause && !Kordo::isPaused()) {
        Kordo::PauseGame(true);
    }
}

void DefaultBattleGUI::StepMainAlert() {
    // The step that uses up the timer leaves the alert standing and the next one clears it: with
    // steps of 0.02, a timer of 0.05 clears in the fourth. After that DoResetStatus finds nothing
    // to close.
    if (mainAlertTimer > 0) {
        mainAlertTimer -= Time::FixedStep();
    } else if (mainAlertController) {
        mainAlertController->DoResetStatus();
    }
}

// The bar chases the real life by a bounded distance a step. At a down speed of 500 and steps of
// 0.02 that is 10 points, so a hit of 100 takes 10 steps to show. Player 2's bar refills three
// times as fast in a boss battle: 2700 a second instead of 900.
void DefaultBattleGUI::StepLife(int player) {
    PlayerInfo& shown = InfoOf(player);
    const float life = LifeOf(shown);
    const float upSpeed = lifeUpSpeed * (player == 2 && IsBossBattle() ? BossRefillFactor : 1);
    const float speed = life < shown.targetLife ? lifeDownSpeed : upSpeed;
    shown.targetLife = Math::MoveTowards(shown.targetLife, life, speed * Time::FixedStep());
    GuiOf(player).ShowLife(Math::InverseLerp(0, shown.totalLife, shown.targetLife), DelayLifeBarMoveSpeed);
}

void DefaultBattleGUI::StepGauge(int player) {
    PlayerGUI& gui = GuiOf(player);
    if (!Kordo::config->gameGUI.hasGauge || !gui.gaugeMeter) return;
    if (const auto glows = gui.StepGauge(InfoOf(player).character->state.currentGaugePoints)) {
        SetGaugeFillFxActive(player, *glows);
    }
}

void DefaultBattleGUI::SetGaugeFillFxActive(int player, bool active) {
    if (player != 1 && player != 2) return;
    SetShown(player == 1 ? p1GaugeFillFx : p2GaugeFillFx, active);
    GuiOf(player).state.isPlayingEnergyAnime = active;
}

void DefaultBattleGUI::EnableHPHurtFx(int player) {
    if (player != 1 && player != 2) return;
    if (Animator* flash = GuiOf(player).GetHurtFx) flash->SetBool("PlayHurt", true);
}

// The pause

void DefaultBattleGUI::OnGamePaused(bool isPaused) {
    if (isPaused) {
        OpenPause();
    } else {
        ClosePause();
    }

    // The challenge clock stands still during a pause. It doesn't start again if the HUD is hiding
    // or the challenge was given up.
    if (!IsBossBattle() || !challengeTimer) return;
    if (isPaused) {
        challengeTimer->TimerEnd(false);
    } else if (!hiding && !Kordo::isChallengeGiveUp) {
        challengeTimer->StartTimer(true);
    }
}

void DefaultBattleGUI::OpenPause() {
    if (!pauseScreen) return;
    if (Kordo::processControlConfig) Kordo::processControlConfig->_isPause = true;
    pause = Instantiate(pauseScreen, Kordo::canvas ? &Kordo::canvas->Object() : nullptr);
    pause->OnShow();
}

void DefaultBattleGUI::ClosePause() {
    // OnHide gets here without a pause too, so nothing open is a normal case.
    if (!pause) return;
    if (!hiding) Kordo::PlayBGMusic();
    // `pause` is null before HideScreen runs, so the step no longer passes inputs to a closing
    // screen.
    Kordo::HideScreen(std::exchange(pause, nullptr));
    ProcessControlConfig* flow = Kordo::processControlConfig;
    if (flow && !flow->_actionSelet) flow->DoCancel();
}

void DefaultBattleGUI::SelectOption(int option, int player) {
    if (pause) pause->SelectOption(option, player);
}

// Rollback

void DefaultBattleGUI::Save(Snapshot& snapshot) const {
    for (const int player : Players) {
        const PlayerGUI& gui = GuiOf(player);
        Snapshot::Side& side = snapshot.sides[player - 1];
        side.targetLife = (player == 1 ? player1 : player2).targetLife;
        side.bars = gui.state;
        if (gui.playerAlert) side.alerts = gui.playerAlert->state;
    }
    if (mainAlertController) snapshot.mainAlert = mainAlertController->state;
    snapshot.mainAlertTimer = mainAlertTimer;
}

void DefaultBattleGUI::Restore(const Snapshot& snapshot) {
    for (const int player : Players) {
        PlayerGUI& gui = GuiOf(player);
        const Snapshot::Side& side = snapshot.sides[player - 1];
        InfoOf(player).targetLife = side.targetLife;
        gui.state = side.bars;
        // Copying the state doesn't touch the scene, so the glow is switched here. The players'
        // alerts get only their state, and SetNowCombox brings them in line once the frames are
        // replayed.
        SetGaugeFillFxActive(player, side.bars.isPlayingEnergyAnime);
        if (gui.playerAlert) gui.playerAlert->state = side.alerts;
    }
    if (mainAlertController) mainAlertController->state = snapshot.mainAlert;
    mainAlertTimer = snapshot.mainAlertTimer;
}
