/// The screen over a paused offline fight. The battle HUD makes it, steps it and removes it.
#pragma once

#include "screens/default_kordo_screen.h"

class ButtonMenu;

/// The four ways out of a pause.
class PauseScreen : public KordoScreen {
public:
    static inline Handle<PauseScreen> Ins;

    /// False at first, so that the press that paused does not also resume.
    bool CanResume = false;

    void OnStart() override;

    /// In the boss battle this gives up the challenge, and leads to its result.
    virtual void GoToMainMenu();
    virtual void GoToSelectCharacter();
    virtual void ResetGame();
    virtual void ResumeGame();
};

/// The first page of the pause screen. Its menu moves the cursor, and `nowSelectIndex` keeps it while the page is away.
class PauseMainPage : public DefaultKordoScreen {
public:
    Handle<ButtonMenu> menu;
    KORDO_FIELDS_WITH_BASE(DefaultKordoScreen, menu)

    void OnShow() override;
    void DoFixedUpdate(const InputTable&, const InputTable&, const InputTable&, const InputTable&) override;
};

class DefaultPauseScreen : public PauseScreen {
public:
    /// The indexes into `screens` that have a role.
    enum Page { MainPage = 0, ControlsPage = 2, TrainingPage = 4, MoveListPage = 5 };
    enum class NextAction { BackMenu, BackCharacterSelect, ResetGame };

    Handle<KordoScreen> backToMenuConfirmationDialog;
    std::vector<Handle<KordoScreen>> screens;
    Ref<AudioClip> selectSound, cancelSound;
    Handle<SceneObject> goSelectCharacterBtn;
    KORDO_FIELDS_WITH_BASE(PauseScreen, backToMenuConfirmationDialog, screens, selectSound, cancelSound,
                           goSelectCharacterBtn)

    int currentScreen = MainPage;
    bool confirmationDialogVisible = false;

    void OnShow() override;
    void OnHide() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;
    void SelectOption(int option, int player) override;

    // These three ask first.
    void GoMenu();
    void GoSelectCharacter();
    void DoResetGame();
    /// The answer "yes".
    void SubmitLeaveBattle();
    virtual void ShowBackToMenuConfirmationDialog();
    /// The answer "no".
    virtual void HideBackToMenuConfirmationDialog() { HideBackToMenuConfirmationDialog(true); }
    virtual void HideBackToMenuConfirmationDialog(bool showCurrentPage);

    void OpenTrainingSettingScreen();
    void OpenMoveListScreen();
    void OpenControlSettingScreen();
    /// A page that is missing is logged, and the current one stays.
    virtual void GoToScreen(int index);
    /// Returns from the controls, without handing the press that left them to the main page.
    void DelayGoToMainScreen();
    void PlaySelectSound();

    // Each takes null.
    virtual void ShowScreen(KordoScreen* screen);
    virtual void HideScreen(KordoScreen* screen);
    virtual bool IsVisible(const KordoScreen* screen) const { return screen && screen->IsVisible(); }
    using PauseScreen::IsVisible;

private:
    /// The main page's buttons, in order.
    enum Entry { ResumeEntry, ResetEntry, TrainingEntry, MoveListEntry, ControlsEntry, SelectEntry, MenuEntry };

    KordoScreen* PageAt(int index) const;
    void Ask(NextAction action, Entry entry);
    void Open(Page page, Entry entry);
    void CloseDialog();

    Handle<DefaultKordoScreen> _mainScreen;
    NextAction m_Action = NextAction::BackMenu;
    bool DoBackToOtherScreen = false;
    bool backMainScreen = false;
    int canResumeTimer = 0;
};
