/*
 * Enters the story's components, and the methods that content may call on them, in the type table.
 * Each entry pairs a string with a class or a member pointer, so renaming something in the code
 * leaves the content's name as it was, while changing a string breaks the content that uses it.
 */
#include "screens/story/types.h"

#include "platform/animation/animator.h"
#include "platform/content/type_table.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/story/credits_screens.h"
#include "screens/story/custom_arcade_continue_screen.h"
#include "screens/story/dialog/custom_dialog_screen.h"
#include "screens/story/dialog/dialog_controller.h"
#include "screens/story/dialog/dialog_image_action.h"
#include "screens/story/picture_screens.h"
#include "screens/story/player_portrait.h"
#include "screens/story/unlock/arcade_compelete_screen.h"
#include "screens/story/unlock/story_mode_texture_screen.h"
#include "screens/story/unlock/unlock_block_act.h"

namespace {

void RegisterNarration(TypeTable& types) {
    // The member pointer is of the base class, from which the picture screens below derive through
    // ScoredStoryScreen; none of them has an entry of its own for it.
    types.AddOperation("GoToNextScreen", &StoryModeScreen::GoToNextScreen);
    types.AddComponent<PlayerPortrait>("PlayerPortrait");
    types.AddComponent<CustomDialogScreen>("CustomDialogScreen");
    types.AddComponent<DialogController>("DialogController");
    types.AddComponent<DialogImageAction>("DialogImageAction");
    types.AddComponent<CustomStoryModeOpening>("CustomStoryModeOpening");
    // This class and the next add nothing to StoryPictureScreen. They are separate types so that
    // content can name each.
    types.AddComponent<CustomStoryModeBossFightScreen>("CustomStoryModeBossFightScreen");
    types.AddComponent<CustomStoryModeBossFightEndScreen>("CustomStoryModeBossFightEndScreen");
    types.AddComponent<CustomStoryModeFadeScreen>("CustomStoryModeFadeScreen");
    types.AddComponent<CustomCreditsScreen>("CustomCreditsScreen");
    types.AddOperation("Skip", &CustomCreditsScreen::Skip);
    types.AddComponent<CreditsScreen>("CreditsScreen");
    types.AddOperation("GoToMainMenuScreen", &CreditsScreen::GoToMainMenuScreen);
}

void RegisterContinue(TypeTable& types) {
    types.AddOperation("BackToMainMenu", &BattleResultScreen::BackToMainMenu);
    types.AddComponent<CustomArcadeContinueScreen>("CustomArcadeContinueScreen");
    types.AddOperation("RetryBtn", &CustomArcadeContinueScreen::RetryBtn);
    types.AddOperation("PressReLifeBtn", &CustomArcadeContinueScreen::PressReLifeBtn);
}

void RegisterReveals(TypeTable& types) {
    // BlockRevealScreen also adds this component from code, to a block object that lacks it.
    types.AddComponent<UnlockBlockAct>("UnlockBlockAct");
    types.AddComponent<StoryModeTextureScreen>("StoryModeTextureScreen");
    types.AddOperation("ShowAds", &StoryModeTextureScreen::ShowAds);
    types.AddOperation("GetReward", &StoryModeTextureScreen::GetReward);
    types.AddOperation("GoNextScreen", &StoryModeTextureScreen::GoNextScreen);
    types.AddComponent<ArcadeCompeleteScreen>("ArcadeCompeleteScreen");
    // RewardVedioEnd and RewardVedioFail have no entry, since the code itself passes them to
    // RewardedVideo::Request.
    types.AddOperation("ShowBonusRewardVideo", &ArcadeCompeleteScreen::ShowBonusRewardVideo);
    // The name is also entered for StoryModeTextureScreen, as BackToMainMenu is for
    // BattleResultScreen: the class of the member pointer tells them apart.
    types.AddOperation("GetReward", &ArcadeCompeleteScreen::GetReward);
    types.AddOperation("DoNotGetBonus", &ArcadeCompeleteScreen::DoNotGetBonus);
    types.AddOperation("CloseUnlockNoticeUI", &ArcadeCompeleteScreen::CloseUnlockNoticeUI);
    types.AddOperation("BackToMainMenu", &ArcadeCompeleteScreen::BackToMainMenu);
}

}  // namespace

void RegisterStoryTypes(TypeTable& types) {
    RegisterNarration(types);
    RegisterContinue(types);
    RegisterReveals(types);
}
