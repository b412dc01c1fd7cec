/// The character selection that the game shows: a grid between the two players' sides.
///
/// One index names a character throughout: in the grid, in the displayed list and in the configured list.
#pragma once

#include "platform/scene/template.h"
#include "screens/selection/character_selection_screen.h"
#include "screens/selection/selection_side.h"

class AbstractInputController;
class HintBar;
class Selectable;

KORDO_ENUM(SelectionDisplayMode, CharacterPortrait, CharacterGameObject);

class DefaultCharacterSelectionScreen : public CharacterSelectionScreen {
public:
    static inline Handle<DefaultCharacterSelectionScreen> Ins;

    Ref<AudioClip> onLoadSound, music;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    SelectionDisplayMode displayMode = SelectionDisplayMode::CharacterPortrait;
    Template<> background3dPrefab;
    /// Each stands in a cell of its own, and the cursors beside the cells. The last is an extra slot.
    std::vector<Handle<Image>> characters;
    /// For the slots without a character, which are hidden if there is none.
    Ref<Texture> noCharacterSprite;
    SelectionSide player1Side, player2Side;
    /// Takes the place of two cursors on one slot.
    Handle<Animator> hudBothPlayers;
    /// Gets the second player's keys when there is one.
    Handle<HintBar> hints;
    int player2MoveText = 0;
    int player2ConfirmText = 0;
    Template<KordoScreen> StageSelectionScreen;
    /// Hidden when the stage selection opens.
    Handle<SceneObject> CharacterSelectGroup, BackVsImage;
    Handle<SceneObject> challengeBestTimeUI;
    Handle<Text> challengeBestTime;
    KORDO_FIELDS_WITH_BASE(CharacterSelectionScreen, onLoadSound, music, stopPreviousSoundEffectsOnLoad,
                           delayBeforePlayingMusic, displayMode, background3dPrefab, characters, noCharacterSprite,
                           player1Side, player2Side, hudBothPlayers, hints, player2MoveText, player2ConfirmText,
                           StageSelectionScreen, CharacterSelectGroup, BackVsImage, challengeBestTimeUI,
                           challengeBestTime)

    bool IsStageSelection = false;
    Handle<KordoScreen> SelectScreen;
    std::string nowLeaderBoardID;

    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;

    void SetHoverIndex(int player, int characterIndex, bool isCheats = false,
                       const Ref<CharacterInfo>& tCharacter = nullptr, bool isNetSend = false) override;
    /// Only a player who has not chosen moves.
    virtual void MoveCursor(int player, float horizontalAxis, float verticalAxis, bool horizontalAxisDown,
                            bool verticalAxisDown, bool confirmButtonDown, bool cancelButtonDown,
                            const Ref<AudioClip>& sound);
    virtual void MoveCursor(int player, int characterIndex) { SetHoverIndex(player, characterIndex); }
    /// By the controller's axes, for that player or the one whose turn it is.
    virtual void MoveCursor(const AbstractInputController& controller, int player);
    virtual void MoveCursor(const AbstractInputController& controller) { MoveCursor(controller, PlayerInTurn()); }

    void GoToStageSelectionScreen() override;
    void ShowStageSelectionScreen(bool isShow);

    /// A fighter's choice has arrived in the room state.
    void RevCharacterSelect();
    void RandomCharacterSelect();
    /// Null outside the displayed list.
    Ref<CharacterInfo> GetCharacterInfo(int index) const;
    void EnableMatchingCheats(int player, bool turnOn);
    void PressBackBtn();
    void PressLeaderboardBtn() {}

protected:
    void UpdateHud() override;

private:
    SelectionSide& SideOf(int player) { return player == 1 ? player1Side : player2Side; }
    Image* SlotAt(int index) const;
    /// How many slots show a character.
    int FilledSlotCount() const;

    void PlaceCamera();
    void FillGrid();
    void SetUpSides();
    void SetUpOnline();

    void NavigateGrid(int player, const InputTable& previousInputs, const InputTable& currentInputs);
    void MoveCursorTowards(int player, Vector2 direction);
    void TapSlot(int index);

    void ShowBestTime();
    void OfferCancelOnline();
    void ShowSide(int player);
    void PlaceCursor(int player);
    void StartBattleOn(int stageIndex, int opponentIndex);

    std::vector<Handle<Selectable>> characterButtonsWhiteList;
    Handle<SceneObject> background;
};
