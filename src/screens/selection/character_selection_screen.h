/// The rules of choosing fighters, whatever the grid looks like: who may choose whom, the colours, taking a choice
/// back, the exchange of choices online, and the way on and back.
///
/// A player hovers, chooses a fighter, and confirms its colour, which makes the choice final.
#pragma once

#include "input/cheats_hidden_character.h"
#include "input/ui/kordo_screen.h"
#include "platform/audio/audio_clip.h"
#include "screens/selection/custom_select_ui.h"

class CharacterSelectionScreen : public KordoScreen, public HiddenCharacterSelection {
public:
    using Characters = std::vector<Ref<CharacterInfo>>;
    /// As a character's index: takes the choice back.
    static constexpr int NoCharacter = -1;

    Ref<AudioClip> selectSound, cancelSound, moveCursorSound;
    CustomSelectUI player1CustomSelectUI, player2CustomSelectUI;
    /// A choice hands the player's device over to the colour panel, until that is confirmed or cancelled.
    bool choiceOpensPanel = false;
    KORDO_FIELDS_WITH_BASE(KordoScreen, selectSound, cancelSound, moveCursorSound, player1CustomSelectUI,
                           player2CustomSelectUI, choiceOpensPanel)

    Characters selectableCharacters, HiddenCharacters, displayCharacters;
    /// The screen is leaving, and takes no more choices.
    bool closing = false;

    void OnCreate() override;
    void OnShow() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;
    void SelectOption(int option, int player) override { OnCharacterSelectionAllowed(option, player); }

    // Hovering. An index is into the configured characters, or with `isCheats` into the hidden ones.
    /// -1, logged, for a player other than 1 and 2.
    int GetHoverIndex(int player) const override;
    int CheatsHoverIndex() const override { return 0; }
    virtual void SetHoverIndex(int player, int characterIndex, bool isCheats = false,
                               const Ref<CharacterInfo>& tCharacter = nullptr, bool isNetSend = false);

    // Choosing. A request that breaks a rule changes nothing.
    void TrySelectCharacter(int characterIndex, int player, bool isCheats) override;
    /// These two choose for the player whose turn it is: what is hovered, or that index.
    void TrySelectCharacter();
    void TrySelectCharacter(int characterIndex);
    /// With nobody chosen, these leave the screen.
    void TryDeselectCharacter();
    void TryDeselectCharacter(int player) { TrySelectCharacter(NoCharacter, player, false); }
    /// `isNetSend` marks the peer's choice, which need not have been earned here.
    virtual void OnCharacterSelectionAllowed(int characterIndex, int player, bool isCheats = false,
                                             const Ref<CharacterInfo>& tCharacter = nullptr, bool isNetSend = false);
    /// Applies the choices that the room state holds and this screen does not.
    virtual void ChkRemoteCharacterSelect();

    // The colour panels
    virtual void CustomMoveCursor(int player, float horizontalAxis, float verticalAxis, bool horizontalAxisDown,
                                  bool verticalAxisDown, bool confirmButtonDown, bool cancelButtonDown,
                                  const Ref<AudioClip>& sound);
    /// Two digits: the player, and 0 for right or 1 for left.
    void SelectColorButton(const std::string& text);
    /// Chooses what the player hovers and confirms it, in one press.
    void SubmitSelectButton(int player);
    void TrySelectCustomCharacter(int player, bool isNetSend);
    void TryDeselectCustomCharacter(int player);
    Routine DelayEnableLockStance(int player, float time);
    static Routine DelayStopColorArrowAnime(Handle<CustomColorAnimeController> controller);

    // Leaving
    /// Goes on, once, when the mode has the choices that it needs.
    void DelayCheckGoNextScreen();
    virtual void GoToNextScreen();
    virtual void GoToStageSelectionScreen();
    virtual void GoToPreviousScreen();
    void GoToMainMenuScreen();
    void GoToNetworkGameScreen();
    void GoToVersusModeScreen();
    void StartStoryMode();
    void GoShopScreen();

    void PlayMoveSound();
    void PlaySelectSound();

protected:
    static constexpr std::array Players{1, 2};
    static bool IsPlayer(int player) { return player == 1 || player == 2; }
    static int OpponentOf(int player) { return player == 1 ? 2 : 1; }
    /// The story, training and the challenge, where the mode brings the opponent.
    static bool IsSinglePlayerMode();
    /// Player 1's device chooses for both sides in turn.
    static bool SharesOneDevice();
    /// Online only the local fighter's side is.
    static bool IsOperatedHere(int player);
    /// Online the local player; offline player 1 until that has chosen.
    static int PlayerInTurn();

    CustomSelectUI& PanelOf(int player) { return player == 1 ? player1CustomSelectUI : player2CustomSelectUI; }
    bool IsSelectable(int characterIndex) const;
    /// After any change to a hover, a choice or a colour.
    virtual void UpdateHud();

    /// By player; -1 for the hidden cursor of a peer.
    std::array<int, 2> hoverIndices{};
    /// A choice was made or taken back in this step, whose presses are then used up.
    bool FIsHaveSelect = false;
    Handle<CheatsHiddenCharacter> cheatsHiddenCharacter;

private:
    void NavigatePanel(int player, int device, const InputTable& previousInputs, const InputTable& currentInputs);
    void FeedHiddenSequence(int player, const InputTable& previousInputs, const InputTable& currentInputs);
    /// Whether that player's colour may change now.
    bool CanStepColor(int player);
    /// With `keepsApart` the other panel gives way, or is skipped over, when both would show one colour.
    void StepColor(int player, int direction, bool keepsApart);
    void Choose(int characterIndex, int player, bool isCheats, const Ref<CharacterInfo>& tCharacter, bool isNetSend);
    void TakeBack(int player);
    void SendChoice(int player);

    bool NextScreenIsOpen = false;
    bool firstOpenSelectCharacterUI = true;
    /// Player 1 has pressed the on-screen confirm, after which cursor moves are silent.
    bool isReadyToFight = false;
};
