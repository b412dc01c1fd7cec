// What the battle HUD shows and says when the match raises an alert. Alerts are told apart by their text.
#include "core/config.h"
#include "core/sound.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "platform/base/strings.h"
#include "screens/challenge/challenge_timer.h"
#include "screens/hud/default_battle_gui.h"
#include "screens/widgets/show.h"

namespace {

// Alerts are compared with these texts. If a language uses one text for two alerts, the first
// branch that matches gets both.
const LanguageOptions& Words() { return *Kordo::config->selectedLanguage; }

bool IsTraining() { return Kordo::gameMode == GameMode::TrainingRoom; }

/// A combo is counted on its victim.
int ComboHitsBy(const ControlsScript* fighter) {
    return fighter && fighter->opControlsScript ? fighter->opControlsScript->state.comboHits : 0;
}

// Rounds 1 to 3 have their own clips, round 4 and later share one, and a number below 1 has none.
Ref<AudioClip> RoundClip(const AnnouncerOptions& announcer, int round) {
    const std::array numbered{announcer.round1, announcer.round2, announcer.round3};
    if (round < 1) return nullptr;
    return round <= std::ssize(numbered) ? numbered[round - 1] : announcer.otherRounds;
}

/// The list has the longest combo first.
Ref<AudioClip> ComboClip(const AnnouncerOptions& announcer, int hits) {
    // With entries for 10, 5 and 3 hits, a combo of 7 gets the clip for 5 and a combo of 2 gets
    // none. In ascending order the shortest entry would win every time.
    for (const ComboAnnouncer& entry : announcer.combos) {
        if (entry.hits <= hits) return entry.audio;
    }
    return nullptr;
}

}  // namespace

void DefaultBattleGUI::Speak(const Ref<AudioClip>& clip) const {
    // Mutes the voice only. The parry and counter-hit sounds go to `Kordo::PlaySound` directly and
    // are still heard.
    if (!muteAnnouncer) Kordo::PlaySound(clip);
}

void DefaultBattleGUI::OnRoundBegin(int round) {
    Kordo::CouldDisplayMobileInput = true;
    for (const int player : Players) SetText(GuiOf(player).alert.text, "");

    // With 3 rounds in total, round 3 and any round after it are final. In a match of one round,
    // the first is already final.
    const bool isFinal = round >= Kordo::config->roundOptions.totalRounds;
    OnNewAlert(isFinal ? Words().finalRound : Words().round, nullptr);
    // Spoken here because `ProcessMessage` has no voice for the round texts.
    if (!IsTraining()) Speak(isFinal ? announcer.finalRound : RoundClip(announcer, round));
}

void DefaultBattleGUI::OnTimeOver() {
    OnNewAlert(SetStringValues(Words().timeOver, nullptr), nullptr);
    Speak(announcer.timeOver);
}

void DefaultBattleGUI::OnNewAlert(const std::string& message, Kordo::CharacterArg character) {
    const int player = PlayerOf(character);
    const ControlsScript* fighter = Kordo::GetControlsScript(player);
    // Called for its sounds; the text that it returns is not used here.
    ProcessMessage(message, fighter);
    // An alert without a fighter belongs to the match and goes to the main banner.
    if (!fighter) return ShowMainAlert(message);

    ConvertMsgToPlayerAlert(message, GuiOf(player).playerAlert, *fighter);
    // An alert for player 1 restarts the life bar delay of player 2, and the other way round.
    PlayerGUI& victim = GuiOf(player == 1 ? 2 : 1);
    victim.state.LifeBarDelayTimer = victim.LifeBarDelayTime;
}

void DefaultBattleGUI::ConvertMsgToPlayerAlert(const std::string& message, PlayerAlertControl* alert,
                                               const ControlsScript& fighter) {
    if (!alert) return;
    if (message == Words().firstHit) {
        alert->ShowFirstHit();
    } else if (message == Words().counterHit) {
        alert->ShowCounterHit();
    } else if (message == Words().combo) {
        alert->StartCombo(ComboHitsBy(&fighter));
    }
}

void DefaultBattleGUI::ShowMainAlert(const std::string& message) {
    if (!mainAlertController) return;
    MainAlertControl& banner = *mainAlertController;
    // Clears the previous banner first, so that two do not show at once.
    banner.DoResetStatus();
    banner.CloseRoundUI();

    const RoundOptions& times = Kordo::config->roundOptions;
    if ((message == Words().round || message == Words().finalRound) && !IsTraining()) {
        // Pausing stays blocked from the round banner until `AnnounceFight` allows it again.
        CanPause = false;
        banner.NewRound(message == Words().finalRound, Kordo::config->currentRound);
        mainAlertTimer = times.roundDisplayTime;
    } else if (message == Words().fight) {
        AnnounceFight();
    } else if (message == Words().perfect) {
        banner.ShowPerfect();
        mainAlertTimer = times.perfectDisplayTime;
    } else if (message == Words().ko) {
        banner.ShowKO();
        mainAlertTimer = times.koDisplayTime;
        // Player 2 is the boss in this mode. A knockout with life left on that side means that the
        // player lost, and the timer is told so.
        const bool isBossDown = player2.character->state.currentLifePoints <= 0;
        if (Kordo::gameMode == GameMode::BossBattle && challengeTimer) challengeTimer->TimerEnd(isBossDown);
    } else if (message == Words().drawGame) {
        banner.ShowDrawGame();
        mainAlertTimer = times.drawGameDisplayTime;
    } else if (message == Words().timeOver) {
        banner.ShowTimeOver();
        mainAlertTimer = times.timeOverDisplayTime;
    }
}

void DefaultBattleGUI::AnnounceFight() {
    // Comes before the training check, so that pausing is allowed in training too, where no banner
    // is shown.
    CanPause = true;
    if (IsTraining()) return;
    mainAlertController->ShowFight();
    mainAlertTimer = Kordo::config->roundOptions.fightDisplayTime;
    // The challenge clock starts with the call to fight, so the round banner costs no time.
    if (Kordo::gameMode == GameMode::BossBattle && challengeTimer) challengeTimer->StartTimer(false);
}

std::string DefaultBattleGUI::ProcessMessage(const std::string& message, const ControlsScript* fighter) {
    if (message == Words().combo) {
        Speak(ComboClip(announcer, ComboHitsBy(fighter)));
    } else if (message == Words().parry) {
        Speak(announcer.parry);
        Kordo::PlaySound(Kordo::config->blockOptions.parrySound);
    } else if (message == Words().counterHit) {
        Speak(announcer.counterHit);
        Kordo::PlaySound(Kordo::config->counterHitOptions.sound);
    } else if (message == Words().firstHit) {
        Speak(announcer.firstHit);
    } else if (message == Words().fight) {
        if (!IsTraining()) Speak(announcer.fight);
    } else if (message == Words().ko) {
        Speak(announcer.ko);
    } else {
        // The remaining texts are not about a fighter, so only `%round%` is filled in for them.
        fighter = nullptr;
    }
    return SetStringValues(message, fighter);
}

std::string DefaultBattleGUI::SetStringValues(const std::string& message, const ControlsScript* fighter) const {
    std::string text = message;
    // With a fighter whose combo stands at 5, "%combo% hits" becomes "5 hits". Without a fighter,
    // `%combo%` and `%character%` stay in the text as they are.
    if (fighter) {
        text = ReplaceAll(text, "%combo%", std::to_string(ComboHitsBy(fighter)));
        text = ReplaceAll(text, "%character%", fighter->myInfo->characterName);
    }
    return ReplaceAll(text, "%round%", std::to_string(Kordo::config->currentRound));
}

void DefaultBattleGUI::SetNowCombox() {
    for (const int player : Players) {
        if (PlayerAlertControl* alerts = GuiOf(player).playerAlert) alerts->SetNowCombox();
    }
}

void DefaultBattleGUI::ResetAlerts() {
    for (const int player : Players) {
        // A player without an alert panel is skipped.
        if (PlayerAlertControl* alerts = GuiOf(player).playerAlert) alerts->Init();
    }
}
