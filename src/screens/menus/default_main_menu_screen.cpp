/*
 * Runs the main menu: it prepares sound, picture, model and tutorial, then gives each fixed step's
 * input to the topmost layer alone. The tutorial comes first, then the messages, which block input
 * here, then the invitation, and last the menu's own navigation. Confirming there presses the
 * spinning menu's current button. MenuSelect passes options on to the process flow through
 * ActualMethod, but puts a question before Exit, whose answer comes back through ExitWhenAgreed.
 */
#include "screens/menus/default_main_menu_screen.h"

#include <algorithm>

#include "core/add_ons.h"
#include "core/config.h"
#include "core/kordo_manager.h"
#include "core/overlay.h"
#include "core/scene_commands.h"
#include "core/sound.h"
#include "core/subsystems.h"
#include "fighters/character_info.h"
#include "fighters/roster.h"
#include "foundation/option_helper.h"
#include "foundation/player_prefs_mgr.h"
#include "input/tables/c_mobile_input.h"
#include "input/ui/button_menu.h"
#include "input/ui/kordo_screen_extensions.h"
#include "online/friends/default_steam_invite_notice_ui.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/render/light.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "screens/flow/mode_starters.h"
#include "screens/flow/process_control_config.h"
#include "screens/menus/display_model.h"
#include "screens/menus/game_opening_msg.h"
#include "screens/menus/new_spin_ui.h"
#include "screens/menus/spinning_back_ground.h"
#include "screens/screen_audio.h"
#include "screens/settings/help/custom_tutorial_screen.h"
#include "screens/story/unlock/character_unlock_controller.h"
#include "services/operations/operate.h"

namespace {

constexpr char TutorialSeenKey[] = "GameFirstOpen";
constexpr int TutorialSeen = 99;

bool IsFlowInMenu() {
    // Without a flow controller this is false, so the controls stay hidden and the menu takes no
    // input.
    return Kordo::processControlConfig && Kordo::processControlConfig->_nowProcessStatus == NowProcessStatus::Menu;
}

// `count` has to be at least 1, since an empty list has no index to give.
int RandomIndex(int count) { return Random::Shared().Range(0, count); }

/// Leaves by the menu flow once the player has said so, as the back key's question does.
struct ExitWhenAgreed final : cn::morvane::operate::OperateCenter::OnQuitGameListener {
    explicit ExitWhenAgreed(DefaultMainMenuScreen* menu) : menu(menu) {}
    void OnQuitGame(bool shouldQuit) override {
        if (!shouldQuit) return;
        // The answer may come after the menu has gone, so the handle is tested first. Without a
        // menu there is no flow to leave by, and the game quits directly.
        if (menu) return menu->ActualMethod(MenuOptions::Exit);
        Kordo::Quit();
    }
    Handle<DefaultMainMenuScreen> menu;
};

}  // namespace

void DefaultMainMenuScreen::OnShow() {
    MainMenuScreen::OnShow();
    KordoScreenExtensions::HighlightOption(this, KordoScreenExtensions::FindFirstSelectable(this));
    StartScreenAudio(music, onLoadSound, delayBeforePlayingMusic, stopPreviousSoundEffectsOnLoad);
    if (buttonNetwork) buttonNetwork->interactable = Kordo::isNetworkAddonInstalled;
    // Bluetooth needs the network add-on as well as a mobile device.
    if (buttonBluetooth) buttonBluetooth->interactable = Kordo::isNetworkAddonInstalled && CMobileInput::IsMobile();
    if (Kordo::doDisplayOpeningMsg && OpeningMsgObj) OpeningMsgObj->DoOpenOpeningMsg(this);
    // OnHide turns the mouse back on, so the two calls have to stay paired.
    OptionHelper::SetMouseEnable(false);
}

void DefaultMainMenuScreen::OnStart() {
    MainMenuScreen::OnStart();
    // DoFixedUpdate ignores input until this is set.
    FIsStart = true;
    OptionHelper::HandleVSync();
    ShowRandomPicture();
    CharacterUnlockController::Instance().InitUnlockCharacter();
    if (showsDisplayModel) InitMenuDisplayModel();
    ShowTutorialOnce();
}

void DefaultMainMenuScreen::OnHide() {
    MainMenuScreen::OnHide();
    if (displayModel) displayModel->Destroy();
    // The tutorial was created under this screen's parent and not under the screen, so it has to
    // be removed separately.
    if (tempTutorialUI) tempTutorialUI->Object().Destroy();
    OptionHelper::SetMouseEnable(true);
}

// With 10 characters the index runs from 0 to 8. With a single one the lower limit of 1 still
// allows index 0, so that character is shown although it is also the last.
void DefaultMainMenuScreen::ShowRandomPicture() {
    const auto& characters = Kordo::config->characters;
    if (!characterTexture || characters.empty()) return;
    // The last one is the boss, who stays a secret.
    const auto& character = characters[RandomIndex(std::max(Count(characters) - 1, 1))];
    if (character) characterTexture->sprite = character->SelectBigPicture;
}

void DefaultMainMenuScreen::ShowTutorialOnce() {
    // Any stored value other than 0 counts as seen.
    if (!tutorialUI || PlayerPrefsMgr::GetInt(TutorialSeenKey) != 0) return;
    tempTutorialUI = Instantiate(tutorialUI, Object().Parent());
    tempTutorialUI->IsFirstOpen();
    if (movingBackGround) movingBackGround->SetEnabled(false);
    // Stored as soon as the tutorial opens, so leaving it halfway does not bring it back next
    // time.
    PlayerPrefsMgr::SetInt(TutorialSeenKey, TutorialSeen);
}

bool DefaultMainMenuScreen::HasMessage() const { return Kordo::doDisplayOpeningMsg || isShowingUnlockSkinMsg; }

void DefaultMainMenuScreen::OnLateFrame() {
    if (controls) controls->SetActive(IsFlowInMenu());
    // Worked out anew in each frame, so whatever closes a layer does not have to turn the bindings
    // on again.
    if (keyBindings) keyBindings->SetEnabled(!tempTutorialUI && !HasMessage() && !onShowSteamInviteNoticeUI);
}

void DefaultMainMenuScreen::DoFixedUpdate(const InputTable& player1PreviousInputs,
                                          const InputTable& player1CurrentInputs,
                                          const InputTable& player2PreviousInputs,
                                          const InputTable& player2CurrentInputs) {
    if (!FIsStart || !IsFlowInMenu()) return;
    const auto handTo = [&](KordoScreen& screen) {
        screen.DoFixedUpdate(player1PreviousInputs, player1CurrentInputs, player2PreviousInputs, player2CurrentInputs);
    };
    // Cleared in each step so that no widget keeps the focus beside the spinning menu.
    if (Kordo::eventSystem) Kordo::eventSystem->SetSelected(nullptr);
    // Returning here keeps one press from reaching both the tutorial and the menu below it.
    if (tempTutorialUI) return handTo(*tempTutorialUI);
    // Undoes the stop from ShowTutorialOnce, in the first step without a tutorial.
    if (movingBackGround) movingBackGround->SetEnabled(true);
    if (HasMessage()) return;
    // ShowInvitation raises this flag only when the notice exists, which is why it is used without
    // a null test.
    if (onShowSteamInviteNoticeUI) return handTo(*_steamInviteNoticeUI);

    // The delay runs only in steps that get this far, so time spent under the tutorial, a message
    // or the invitation does not use it up.
    if (enableSubmitBtnDelayTime > 0) enableSubmitBtnDelayTime -= Time::FixedStep();
    KordoScreenExtensions::SpecialNavigationSystem(this, player1PreviousInputs, player1CurrentInputs,
                                                   player2PreviousInputs, player2CurrentInputs,
                                                   [this](auto&&... arguments) { CustomMoveCursor(arguments...); });
}

// Of all that the navigation reports, only the confirm button matters here; the cursor's movement
// is ignored.
void DefaultMainMenuScreen::CustomMoveCursor(int, float, float, bool, bool, bool confirmButtonDown, bool,
                                             const Ref<AudioClip>&) {
    if (confirmButtonDown && enableSubmitBtnDelayTime <= 0 && !tempTutorialUI && spinUI) spinUI->DoInvokeBtn();
}

// Goes on only while Versus is the option that the spinning menu has selected, so a call for a
// button that is not in front does nothing.
void DefaultMainMenuScreen::GoToVersusModeScreen() {
    if (spinUI && spinUI->getNowSelectOption() == MenuOptions::Versus) MainMenuScreen::GoToVersusModeScreen();
}

void DefaultMainMenuScreen::GoToBiographyScreen() { Kordo::StartBiographyScreen(); }

// Exit only asks here, and leaving waits for the listener's answer; other options take effect at
// once. The sound plays in both cases.
void DefaultMainMenuScreen::MenuSelect(MenuOptions option) {
    if (option == MenuOptions::Exit) {
        cn::morvane::operate::OperateCenter::GetInstance().ShouldQuitGame(std::make_shared<ExitWhenAgreed>(this));
    } else {
        ActualMethod(option);
    }
    Kordo::PlaySound(selectSound);
}

// During an online connection every option is ignored, an agreed Exit included.
void DefaultMainMenuScreen::ActualMethod(MenuOptions option) {
    if (!Kordo::isConnected() && Kordo::processControlConfig) Kordo::processControlConfig->MenuSelection(option);
}

void DefaultMainMenuScreen::OpeningMsgIsDone() { Kordo::doDisplayOpeningMsg = false; }

// Without a notice the flag stays as it was, so the menu cannot end up handing its input to
// nothing.
void DefaultMainMenuScreen::ShowInvitation(bool open) {
    if (!_steamInviteNoticeUI) return;
    _steamInviteNoticeUI->Object().SetActive(open);
    onShowSteamInviteNoticeUI = open;
}

void DefaultMainMenuScreen::DoOpenAgeMsg(bool open) {
    if (AgeMsgObj) AgeMsgObj->SetActive(open);
}

void DefaultMainMenuScreen::InitMenuDisplayModel() {
    const std::vector<Ref<CharacterInfo>> characters = Kordo::GetDisplayCharacters();
    if (characters.empty()) return;
    const bool alwaysFirst = Kordo::config->gameGUI.MenuAlwaysDisplayIndex_Zero_Character;
    const CharacterInfo& character = *characters[alwaysFirst ? 0 : RandomIndex(Count(characters))];

    // The old model goes first, so calling this again leaves no second one behind.
    if (displayModel) displayModel->Destroy();
    displayModel = CreateDisplayModel(character);
    if (!displayModel) return;
    const MenuCharacterOffSet& offset = character.CharacterOffSet;
    displayModel->SetLocalPosition(offset.c_OffSet);
    displayModel->SetLocalRotation(Math::Euler(offset.c_Rotation));
    if (!ModelDirectionalLight) return;
    // Each character brings its own light setting. The model's offsets are local, while the
    // light's rotation is not set relative to its parent.
    ModelDirectionalLight->Object().SetRotation(Math::Euler(offset.LightRotation));
    ModelDirectionalLight->intensity = offset.LightIntensity;
}
