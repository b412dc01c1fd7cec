/*
 * Fills the versus screen from the chosen fighters and stage, then queues the preload and the
 * start of the battle. Both delays count from OnShow, so the second has to contain the first.
 */
#include "screens/menus/default_loading_battle_screen.h"

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/delayed_actions.h"
#include "fighters/character_info.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/screen_audio.h"

namespace {

// Without a chosen fighter, the name and the portrait keep what they had.
void ShowFighter(const Ref<CharacterInfo>& character, Text* name, Image* portrait) {
    if (!character) return;
    if (name) name->text = character->characterName;
    if (portrait) portrait->sprite = character->profilePictureBig;
}

}  // namespace

void DefaultLoadingBattleScreen::OnShow() {
    LoadingBattleScreen::OnShow();
    StartScreenAudio(music, onLoadSound, delayBeforeMusic, stopPreviousSoundEffectsOnLoad);

    const GlobalInfo& config = *Kordo::config;
    ShowFighter(config.player1Character, namePlayer1, portraitPlayer1);
    ShowFighter(config.player2Character, namePlayer2, portraitPlayer2);
    if (config.selectedStage && screenshotStage) {
        screenshotStage->sprite = config.selectedStage->screenshot;
        if (auto* animator = screenshotStage->Object().Get<Animator>()) {
            animator->SetEnabled(Kordo::gameMode != GameMode::StoryMode);
        }
    }

    Kordo::DelaySynchronizedAction([] { Kordo::PreloadBattle(); }, delayBeforePreload);
    // With the default delays and a `preloadingTime` of 1, the preload runs at 0.5 seconds and the
    // battle starts at 0.5 + 1 + 0.5 = 2.
    Kordo::DelaySynchronizedAction(Action(this, &DefaultLoadingBattleScreen::StartBattle),
                                   delayBeforePreload + config.preloadingTime + delayAfterPreload);
}
