/// The battle HUD. default_battle_gui.cpp has its set-up, its step and the pause; announcements.cpp the alerts and the
/// announcer; round_results.cpp the markers and the end of a match.
#pragma once

#include <array>

#include "core/battle_flow.h"
#include "core/config/fight_options.h"
#include "platform/scene/template.h"
#include "screens/hud/battle_gui.h"
#include "screens/hud/main_alert_control.h"
#include "screens/hud/player_alert_control.h"
#include "screens/hud/player_gui.h"

class ChallengeTimer;

struct AnnouncerOptions {
    Ref<AudioClip> round1, round2, round3, otherRounds, finalRound, fight, player1Wins, player2Wins, perfect, firstHit,
        counterHit, parry, timeOver, ko;
    std::vector<ComboAnnouncer> combos;
    KORDO_FIELDS(round1, round2, round3, otherRounds, finalRound, fight, player1Wins, player2Wins, perfect, firstHit,
                 counterHit, parry, timeOver, ko, combos)
};

class DefaultBattleGUI : public BattleGUI {
public:
    /// What a simulated frame changes in the HUD.
    struct Snapshot {
        struct Side {
            float targetLife = 0;
            PlayerGUI::State bars;
            PlayerAlertControl::State alerts;
        };
        std::array<Side, 2> sides;
        MainAlertControl::State mainAlert;
        float mainAlertTimer = 0;
    };

    PlayerGUI player1GUI, player2GUI;
    /// Life points per second.
    float lifeDownSpeed = 500;
    float lifeUpSpeed = 900;
    float DelayLifeBarMoveSpeed = 10;
    /// Shown while a gauge is full.
    Handle<SceneObject> p1GaugeFillFx, p2GaugeFillFx;
    WonRoundsGUI wonRounds;
    /// Matches won in a row.
    Handle<Text> p1Counter, p2Counter;
    Handle<Text> info, timer;
    /// Takes the timer's place when time is unlimited.
    Handle<SceneObject> unlimited;
    Handle<SceneObject> timerBack;
    Handle<ChallengeTimer> challengeTimer;
    /// Each plays "FadeOut" when the match is won.
    std::vector<Handle<Animator>> fadeOutAnimes;
    Handle<MainAlertControl> mainAlertController;
    AnnouncerOptions announcer;
    bool muteAnnouncer = false;
    Template<KordoScreen> pauseScreen;
    KORDO_FIELDS_WITH_BASE(BattleGUI, player1GUI, player2GUI, lifeDownSpeed, lifeUpSpeed, DelayLifeBarMoveSpeed,
                           p1GaugeFillFx, p2GaugeFillFx, wonRounds, p1Counter, p2Counter, info, timer, unlimited,
                           timerBack, challengeTimer, fadeOutAnimes, mainAlertController, announcer, muteAnnouncer,
                           pauseScreen)

    /// The pause screen, while there is one.
    Handle<KordoScreen> pause;
    /// From "fight" until the next round is announced.
    bool CanPause = false;
    int whoPressPause = 1;

    /// The battle's HUD, if it is one of these.
    static DefaultBattleGUI* Current() { return dynamic_cast<DefaultBattleGUI*>(Kordo::battleGUI.Get()); }

    void OnStart() override {}
    void OnShow() override;
    void OnHide() override;
    void OnCovered() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;
    void SelectOption(int option, int player) override;

    void Save(Snapshot& snapshot) const;
    void Restore(const Snapshot& snapshot);
    /// Brings both players' alerts in line with their state, after a batch of online frames.
    void SetNowCombox();
    /// Clears both players' alerts for a new round.
    void ResetAlerts();
    /// Redraws both players' round markers.
    void UpdatePlayerRoundWon();

    // These two do nothing for a player other than 1 and 2.
    /// Flashes the life bar.
    void EnableHPHurtFx(int player);
    void SetGaugeFillFxActive(int player, bool active);

    /// Plays what goes with the message, and gives it with its placeholders filled. `fighter` may be null.
    virtual std::string ProcessMessage(const std::string& message, const ControlsScript* fighter);
    virtual std::string SetStringValues(const std::string& message, const ControlsScript* fighter) const;

protected:
    void OnGameBegin(Kordo::CharacterArg first, Kordo::CharacterArg second, const Ref<StageOptions>& stage) override;
    void OnGameEnd(Kordo::CharacterArg winner, Kordo::CharacterArg loser) override;
    void OnGamePaused(bool isPaused) override;
    void OnRoundBegin(int round) override;
    void OnRoundEnd(Kordo::CharacterArg winner, Kordo::CharacterArg loser) override;
    void OnNewAlert(const std::string& message, Kordo::CharacterArg character) override;
    void OnDrawGame(bool bothWon) override;
    void OnTimer(float time) override;
    void OnTimeOver() override;

private:
    static constexpr std::array Players{1, 2};

    /// A diagonal as it reads for a fighter who faces the other way. Any other press is returned as it is.
    static ButtonPress GetReverseButtonPress(ButtonPress button);

    PlayerGUI& GuiOf(int player) { return player == 1 ? player1GUI : player2GUI; }
    const PlayerGUI& GuiOf(int player) const { return player == 1 ? player1GUI : player2GUI; }
    PlayerInfo& InfoOf(int player) { return player == 1 ? player1 : player2; }
    /// 0 for a character that is neither fighter's.
    int PlayerOf(Kordo::CharacterArg character) const;

    void Init();
    void ShowWhoPlays();
    void ShowWinCounters();
    void HideWhatTheBossLacks();

    void HandleStart(bool byPlayer1, bool byPlayer2);
    void StepMainAlert();
    void StepLife(int player);
    void StepGauge(int player);
    void OpenPause();
    void ClosePause();

    void Speak(const Ref<AudioClip>& clip) const;
    void ConvertMsgToPlayerAlert(const std::string& message, PlayerAlertControl* alert, const ControlsScript& fighter);
    void ShowMainAlert(const std::string& message);
    void AnnounceFight();

    bool HasMarkers(int player) const;
    void MarkWonRound(int player);
    void CelebrateMatch(int winner);

    /// Seconds left for the announcement that is up.
    float mainAlertTimer = 0;
    bool hiding = false;
    bool FIsInit = false;
};
