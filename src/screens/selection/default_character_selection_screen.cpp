/*
 * Runs the character grid from the first cursor to the start of a fight. Each fixed step feeds the
 * input tables to the base class first and then to the grid, where a press moves a player's hover
 * index, and SetHoverIndex redraws both sides from the hover indexes and the choices held by
 * Kordo. A player whose Kordo::GetPlayer is set has chosen and no longer moves.
 * GoToStageSelectionScreen ends the grid's work: it raises two flags that freeze the cursors and
 * send input to the stage selection, or starts the fight directly in modes with a fixed stage.
 */
#include "screens/selection/default_character_selection_screen.h"

#include "core/kordo_manager.h"
#include "core/overlay.h"
#include "core/players.h"
#include "fighters/character_info.h"
#include "input/abstract_input_controller.h"
#include "input/player_controllers.h"
#include "input/tables/c_mobile_input.h"
#include "input/ui/kordo_screen_extensions.h"
#include "online/lobby/network_screen.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "platform/animation/animator.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/button.h"
#include "screens/challenge/leaderboard_datas.h"
#include "screens/flow/fight_mode.h"
#include "screens/screen_audio.h"
#include "screens/screen_switch.h"
#include "screens/selection/fighter_preview.h"
#include "screens/selection/stage_selection_screen.h"
#include "screens/widgets/hint_bar.h"
#include "screens/widgets/show.h"

namespace {

/// Of a slot that player 1's cursor is not on.
constexpr Color RestingSlotColor{0.7f, 0.7f, 0.7f, 1};

// What the modes without a stage selection bring, as indexes into the configured lists.
constexpr int StoryStage = 0;
constexpr int TrainingStage = 1;
constexpr int BossStage = 2;
constexpr int TrainingDummy = 0;
// Counted from zero, so the boss fight needs at least eleven configured fighters. With ten,
// StartBattleOn logs an error and goes to the main menu.
constexpr int Boss = 10;

// A marker with a UiRect takes the local position of the slot's parent, because the slot stands
// inside a cell of its own and its own local position would be relative to that cell. Other
// markers take the slot's world position.
void MoveOnto(SceneObject* marker, const Image& slot) {
    if (!marker) return;
    if (auto* rect = marker->Get<UiRect>()) {
        rect->SetAnchoredPosition(slot.Object().Parent()->LocalPosition());
    } else {
        marker->SetPosition(slot.Object().Position());
    }
}

// UpdateHud passes opposite isHidden values to the two single cursors and to the shared one, so
// one kind gives way to the other.
void SetCursorFlags(Animator* cursor, bool isHidden, bool isSelected) {
    if (!cursor) return;
    cursor->SetBool("IsHidden", isHidden);
    cursor->SetBool("IsSelected", isSelected);
}

// Without a camera the canvas goes back to being drawn over the screen, which is how OnHide undoes
// PlaceCamera.
void DrawCanvasWith(Camera* camera) {
    if (!Kordo::canvas) return;
    Kordo::canvas->renderMode = camera ? CanvasRenderMode::ScreenSpaceCamera : CanvasRenderMode::ScreenSpaceOverlay;
    Kordo::canvas->worldCamera = camera;
}

}  // namespace

// Null stands both for an index outside the grid and for a slot left empty in the configuration,
// so callers test the result once.
Image* DefaultCharacterSelectionScreen::SlotAt(int index) const {
    return HasIndex(characters, index) ? characters[index].Get() : nullptr;
}

// The shorter list decides: 12 slots and 10 displayed characters give 10, while 8 slots and 10
// characters give 8.
int DefaultCharacterSelectionScreen::FilledSlotCount() const {
    return std::min(Count(displayCharacters), Count(characters));
}

Ref<CharacterInfo> DefaultCharacterSelectionScreen::GetCharacterInfo(int index) const {
    return HasIndex(displayCharacters, index) ? displayCharacters[index] : nullptr;
}

// Set-up

void DefaultCharacterSelectionScreen::OnShow() {
    PlaceCamera();
    CharacterSelectionScreen::OnShow();
    // Must come before SetUpSides. It paints every slot in the resting colour, and would wipe out
    // the highlight that placing player 1's cursor gives.
    FillGrid();
    SetShown(challengeBestTimeUI, Kordo::gameMode == GameMode::BossBattle);
    StartScreenAudio(music, onLoadSound, delayBeforePlayingMusic, stopPreviousSoundEffectsOnLoad);
    SetUpSides();
}

void DefaultCharacterSelectionScreen::PlaceCamera() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    camera->Object().SetPosition(Kordo::config->cameraOptions.initialDistance);
    camera->fieldOfView = Kordo::config->cameraOptions.initialFieldOfView;
    // Portraits need neither the backdrop nor a canvas tied to the camera, so only the mode with
    // models goes on from here.
    if (displayMode != SelectionDisplayMode::CharacterGameObject) return;
    background = Instantiate(background3dPrefab.Get());
    DrawCanvasWith(camera);
}

void DefaultCharacterSelectionScreen::FillGrid() {
    for (int index = 0; index < Count(characters); ++index) {
        Image* slot = SlotAt(index);
        if (!slot) continue;
        slot->color = RestingSlotColor;
        const Ref<CharacterInfo> character = GetCharacterInfo(index);
        if (!character) {
            slot->sprite = noCharacterSprite;
            // Of the slots without a character only the last can stay visible, and only with a
            // sprite for it. With 12 slots and 10 characters, slot 10 is hidden and slot 11 shows
            // the sprite.
            SetShown(slot, noCharacterSprite && index == Count(characters) - 1);
            continue;
        }
        // By membership rather than by place: fighters are earned in any order that the stored progress allows.
        const bool looksLocked = !HasItem(selectableCharacters, character) && character->profilePictureLock;
        slot->sprite = looksLocked ? character->profilePictureLock : character->profilePictureSmall;
        SetShown(slot, true);
        auto* button = slot->Object().GetOrAdd<Button>();
        button->targetGraphic = slot;
        // Only slots with a character get this far, so neither a tap nor the directional search
        // reaches an empty one. Locked fighters are included: a cursor may rest on them, and
        // ShowSide then shows the lock.
        button->onClick.Subscribe(this, [this, index] { TapSlot(index); });
        characterButtonsWhiteList.emplace_back(button);
    }
}

void DefaultCharacterSelectionScreen::SetUpSides() {
    for (const int player : Players) {
        SelectionSide& side = SideOf(player);
        // Player 2 gets no cursor in a single-player mode, even if this device could operate that
        // side.
        if (IsOperatedHere(player) && (player == 1 || !IsSinglePlayerMode())) {
            // Keeps the configured start within the filled slots: a default of 5 with 3 filled
            // slots becomes 2. With no filled slot the inner step gives -1, which is raised to 0.
            SetHoverIndex(player, std::max(std::min(side.defaultCharacter, FilledSlotCount() - 1), 0));
        } else {
            // Written directly, since SetHoverIndex passes on only indexes that the grid holds.
            hoverIndices[player - 1] = NoCharacter;
            side.HideCursor();
            SetShown(hudBothPlayers, false);
            SetText(side.name, "???");
        }
    }
    const FightMode mode = Kordo::ActiveFightMode();
    if (mode == FightMode::CVC) player1Side.ShowComputerTag();
    if (mode == FightMode::CVC || mode == FightMode::PVC) player2Side.ShowComputerTag();
    // Players who share one device also share its keys, so a second set of hints would have
    // nothing to show. Online and on mobile there is no second set of keys here either.
    if (hints && !SharesOneDevice() && !Kordo::isNetworkMode() && !CMobileInput::IsMobile()) {
        hints->hints.push_back({MenuInput::Move, player2MoveText, 2});
        hints->hints.push_back({MenuInput::Confirm, player2ConfirmText, 2});
    }
    // A side without a cursor has not passed through SetHoverIndex, so this draws its unknown
    // state.
    UpdateHud();
}

void DefaultCharacterSelectionScreen::OnStart() {
    CharacterSelectionScreen::OnStart();
    Ins = this;
    if (Kordo::isNetworkMode()) SetUpOnline();
    if (Kordo::processControlConfig->_menuOption == MenuOptions::Network) Display::SetVSync(false);
    // Does nothing offline. Online it picks up a choice that may have reached the room state
    // before this screen started.
    RevCharacterSelect();
}

void DefaultCharacterSelectionScreen::SetUpOnline() {
    for (const int player : Players) {
        SetShown(SideOf(player).playerText, true);
        SetText(SideOf(player).playerText, Kordo::Ins->PlayerSteamID[player - 1]);
    }
    // Someone in the room who is not a fighter has nothing to choose, so no time limit is set for
    // them.
    if (NetworkMgr::Ins().IsFighter()) Kordo::SetCountDisconnect(Kordo::MaxSelectPageConnectTime);
}

void DefaultCharacterSelectionScreen::OnHide() {
    // The canvas is shared through Kordo, so it must not stay bound to this screen's camera for
    // the next screen.
    DrawCanvasWith(nullptr);
    CharacterSelectionScreen::OnHide();
}

void DefaultCharacterSelectionScreen::OnDestroy() {
    // PlaceCamera creates the background without making it a child of this screen, so it has to be
    // destroyed by hand.
    if (background) background->Destroy();
}

// Input

void DefaultCharacterSelectionScreen::DoFixedUpdate(const InputTable& player1PreviousInputs,
                                                    const InputTable& player1CurrentInputs,
                                                    const InputTable& player2PreviousInputs,
                                                    const InputTable& player2CurrentInputs) {
    if (!Ins || NetworkScreen::Ins) return;
    if (IsStageSelection) {
        // Modes that start their fight directly set IsStageSelection without ever opening a
        // screen. Their input ends here, and cannot reach the grid while the fight loads.
        if (!SelectScreen) return;
        return SelectScreen->DoFixedUpdate(player1PreviousInputs, player1CurrentInputs, player2PreviousInputs,
                                           player2CurrentInputs);
    }

    // A device works its panel or the grid in one step, never both.
    const std::array wasOnPanel{player1CustomSelectUI.Enabled, player2CustomSelectUI.Enabled};
    // Cleared before the base class runs, so that a value left from an earlier step cannot block
    // the grid.
    FIsHaveSelect = false;
    CharacterSelectionScreen::DoFixedUpdate(player1PreviousInputs, player1CurrentInputs, player2PreviousInputs,
                                            player2CurrentInputs);
    if (FIsHaveSelect) return;
    if (SharesOneDevice()) {
        // On a shared device either open panel holds the grid back, because both panels take the
        // same keys. With separate devices each panel blocks only its own player below.
        if (wasOnPanel[0] || wasOnPanel[1]) return;
        // Only player 1's table is read. The player in turn is looked up when a press arrives, so
        // the same keys pass to player 2 once player 1 has chosen.
        KordoScreenExtensions::SpecialNavigationSystem(
            this, 1, player1PreviousInputs, player1CurrentInputs,
            {[this](auto... press) { MoveCursor(PlayerInTurn(), press...); }},
            {[this](const auto&) { TrySelectCharacter(); }}, {[this](const auto&) { TryDeselectCharacter(); }});
        return;
    }
    if (!wasOnPanel[0]) NavigateGrid(1, player1PreviousInputs, player1CurrentInputs);
    if (!wasOnPanel[1]) NavigateGrid(2, player2PreviousInputs, player2CurrentInputs);
}

void DefaultCharacterSelectionScreen::NavigateGrid(int player, const InputTable& previousInputs,
                                                   const InputTable& currentInputs) {
    // Keeps a local device from moving the cursor of a side that is operated elsewhere.
    if (!IsOperatedHere(player)) return;
    KordoScreenExtensions::SpecialNavigationSystem(
        this, player, previousInputs, currentInputs, {[=, this](auto... press) { MoveCursor(player, press...); }},
        {[=, this](const auto&) { TrySelectCharacter(GetHoverIndex(player), player, false); }},
        {[=, this](const auto&) { TryDeselectCharacter(player); }});
}

void DefaultCharacterSelectionScreen::MoveCursor(int player, float horizontalAxis, float verticalAxis,
                                                 bool horizontalAxisDown, bool verticalAxisDown, bool, bool,
                                                 const Ref<AudioClip>&) {
    // Vertical wins when both axes are pressed in one step, so a diagonal press moves by a row and
    // never diagonally. Only the sign counts: an axis of -0.6 gives the direction (0, -1).
    if (verticalAxisDown) {
        MoveCursorTowards(player, {0, Math::Sign(verticalAxis)});
    } else if (horizontalAxisDown) {
        MoveCursorTowards(player, {Math::Sign(horizontalAxis), 0});
    }
}

void DefaultCharacterSelectionScreen::MoveCursor(const AbstractInputController& controller, int player) {
    const Vector2 axes(controller.GetAxisRaw(controller.horizontalAxis),
                       controller.GetAxisRaw(controller.verticalAxis));
    // There is no previous state to compare with here, so an axis that is not zero counts as just
    // pressed. A held axis therefore moves the cursor on each call.
    MoveCursor(player, axes.x, axes.y, axes.x != 0, axes.y != 0, false, false, nullptr);
}

void DefaultCharacterSelectionScreen::MoveCursorTowards(int player, Vector2 direction) {
    const Image* hovered = IsPlayer(player) ? SlotAt(GetHoverIndex(player)) : nullptr;
    // Stops for an unknown player, for one without a cursor and for one who has already chosen.
    if (!hovered || Kordo::GetPlayer(player)) return;
    const std::vector<Selectable*> slots(characterButtonsWhiteList.begin(), characterButtonsWhiteList.end());
    const SceneObject* next =
        KordoScreenExtensions::FindSelectableGameObject(&hovered->Object(), {direction, 0}, wrapInput, slots);
    // The search returns an object, and its image gives the grid index back. Finding the same slot
    // again is ignored, which saves a needless redraw.
    if (next && next != &hovered->Object()) MoveCursor(player, IndexOf(characters, next->Get<Image>()));
}

// A tap moves the cursor of the player in turn but does not choose. It has no effect for a side
// without a cursor or one that has chosen.
void DefaultCharacterSelectionScreen::TapSlot(int index) {
    const int player = PlayerInTurn();
    const bool hasCursor = IsPlayer(player) && GetHoverIndex(player) >= 0;
    if (hasCursor && !Kordo::GetPlayer(player)) MoveCursor(player, index);
}

void DefaultCharacterSelectionScreen::RandomCharacterSelect() {
    if (selectableCharacters.empty()) return;
    const auto& character = selectableCharacters[Random::Shared().Range(0, Count(selectableCharacters))];
    // The draw is made among the selectable fighters, so a locked one cannot come up. Its place in
    // that shorter list is not its index, hence the lookup in the configured list.
    TrySelectCharacter(IndexOf(Kordo::config->characters, character));
}

void DefaultCharacterSelectionScreen::RevCharacterSelect() {
    if (Kordo::isNetworkMode()) ChkRemoteCharacterSelect();
}

void DefaultCharacterSelectionScreen::EnableMatchingCheats(int player, bool turnOn) {
    if (cheatsHiddenCharacter) cheatsHiddenCharacter->EnableCheats(player, turnOn);
}

void DefaultCharacterSelectionScreen::PressBackBtn() { CMobileInput::BackBtnPress = true; }

// Drawing

void DefaultCharacterSelectionScreen::SetHoverIndex(int player, int characterIndex, bool isCheats,
                                                    const Ref<CharacterInfo>& tCharacter, bool isNetSend) {
    // Once the screen is closing, a late cursor move must not change the hover or redraw the HUD.
    if (closing) return;
    if (!tCharacter && HasIndex(characters, characterIndex)) {
        CharacterSelectionScreen::SetHoverIndex(player, characterIndex, isCheats, tCharacter, isNetSend);
    }
    if (Kordo::gameMode == GameMode::BossBattle) ShowBestTime();
    UpdateHud();
}

void DefaultCharacterSelectionScreen::ShowBestTime() {
    const int index = IndexOf(Kordo::config->characters, player1CustomSelectUI.BaseCharacterInfo);
    const LeaderboardData record = LeaderboardDatas::Instance().GetCharacterLeaderboardData(index);
    SetText(challengeBestTime, record.bestScore);
    nowLeaderBoardID = record.leaderboardID;
}

void DefaultCharacterSelectionScreen::UpdateHud() {
    // A redraw would bring back the panel frames that ShowStageSelectionScreen has hidden.
    if (IsStageSelection) return;
    CharacterSelectionScreen::UpdateHud();
    if (Kordo::isNetworkMode()) OfferCancelOnline();
    const bool shareSlot = GetHoverIndex(1) == GetHoverIndex(2);
    for (const int player : Players) {
        ShowSide(player);
        PlaceCursor(player);
        SetCursorFlags(SideOf(player).hud, shareSlot, Kordo::GetPlayer(player) != nullptr);
    }
    SetCursorFlags(hudBothPlayers, !shareSlot, Kordo::GetPlayer1() && Kordo::GetPlayer2());
    // The shared marker follows player 2's slot, which is also player 1's whenever the marker is
    // visible. Moving it while hidden means that it is already in place when the cursors meet.
    if (const Image* slot = SlotAt(GetHoverIndex(2)); slot && hudBothPlayers) {
        MoveOnto(&hudBothPlayers->Object(), *slot);
    }
}

// Online a cancel takes back this side's choice until it is ready, and does nothing else, so the way back is offered
// only then.
void DefaultCharacterSelectionScreen::OfferCancelOnline() {
    if (!hints) return;
    const int local = Kordo::GetLocalPlayer();
    const bool canTakeBack = IsPlayer(local) && Kordo::GetPlayer(local) && !PanelOf(local).isReady;
    std::vector<HintBar::Hint>& list = hints->hints;
    // Removed before it is added again, since this runs on every redraw and would otherwise pile
    // up cancel hints.
    std::erase_if(list, [](const HintBar::Hint& hint) { return hint.input == MenuInput::Cancel; });
    if (canTakeBack) list.push_back({MenuInput::Cancel});
}

void DefaultCharacterSelectionScreen::ShowSide(int player) {
    SelectionSide& side = SideOf(player);
    const CustomSelectUI& panel = PanelOf(player);
    const Ref<CharacterInfo>& character = panel.BaseCharacterInfo;
    const bool hasChosen = Kordo::GetPlayer(player) != nullptr;
    // A fighter who has been chosen is not shown as locked, whatever the hovered slot says.
    const bool isLocked = character && !hasChosen && !IsSelectable(GetHoverIndex(player));
    // A player who has chosen can go on to submit until ready, while one who has not must be in
    // turn.
    const bool canSubmit = character && !isLocked && !panel.isReady && (hasChosen || player == PlayerInTurn());

    if (character) side.ShowCharacter(*character, displayMode == SelectionDisplayMode::CharacterPortrait);
    SetShown(side.nameBack, character != nullptr);
    SetShown(side.unknownObj, !character);
    SetShown(side.waitObj, !character && Kordo::isNetworkMode());
    SetShown(side.lockUI, isLocked);
    SetShown(side.scuccessBtn, canSubmit);
    SetShown(side.colorFocus, panel.Enabled);
    SetShown(panel.UIFrame, character && !isLocked);

    // The exchange stores the new state and returns the old one, so only the change from not ready
    // to ready greets. Taking ready back clears the flag, and the next ready greets again. It
    // stands before the preview check so that the flag stays current without a preview.
    const bool greets = !std::exchange(side.hasGreeted, panel.isReady) && panel.isReady;
    if (!side.preview) return;
    // Comes before the greeting, because Show may replace the model that the greeting plays on.
    side.preview->Show(character, panel.NowSelectColor, isLocked);
    if (greets) side.preview->Greet();
}

void DefaultCharacterSelectionScreen::PlaceCursor(int player) {
    SelectionSide& side = SideOf(player);
    Image* slot = SlotAt(GetHoverIndex(player));
    if (!slot) return;
    // Stores the new index and returns the one left behind. Moving from slot 3 to slot 4 dims slot
    // 3, unless the other player's cursor is on it.
    const int left = std::exchange(side.tempHoverIndex, GetHoverIndex(player));
    if (SlotAt(left) && left != GetHoverIndex(OpponentOf(player))) SlotAt(left)->color = RestingSlotColor;
    // Only player 1's slot lights up; player 2's is known by its marker.
    if (player == 1) slot->color = Color::White();
    MoveOnto(side.hud ? &side.hud->Object() : nullptr, *slot);
    MoveOnto(side.hudTag, *slot);
}

// Leaving

void DefaultCharacterSelectionScreen::GoToStageSelectionScreen() {
    // Both are set before anything else: one stops SetHoverIndex, the other stops UpdateHud and
    // redirects the input.
    closing = IsStageSelection = true;
    switch (Kordo::ActiveFightMode()) {
        case FightMode::Arcade: return StartBattleOn(StoryStage, NoCharacter);
        case FightMode::PVB: return StartBattleOn(BossStage, Boss);
        case FightMode::Training: return StartBattleOn(TrainingStage, TrainingDummy);
        default: return ShowStageSelectionScreen(true);
    }
}

void DefaultCharacterSelectionScreen::StartBattleOn(int stageIndex, int opponentIndex) {
    const GlobalInfo& config = *Kordo::config;
    // NoCharacter passes the upper bound, which the arcade case relies on to start without naming
    // an opponent.
    if (!HasIndex(config.stages, stageIndex) || opponentIndex >= Count(config.characters)) {
        Log::Error("This mode needs stage {} and character {}", stageIndex, opponentIndex);
        return GoToMainMenuScreen();
    }
    Kordo::SetStage(config.stages[stageIndex]);
    if (opponentIndex != NoCharacter) Kordo::SetPlayer2(config.characters[opponentIndex]);
    // The dummy is the first fighter, and takes another colour than the one that player 1 may have chosen for it.
    if (Kordo::ActiveFightMode() == FightMode::Training && GetHoverIndex(1) == TrainingDummy) {
        // Colour 0 for player 1 gives the dummy colour 1, and any other, such as 3, gives it 0.
        Kordo::P2SelectColor = Kordo::P1SelectColor == 0 ? 1 : 0;
    }
    ::StageSelectionScreen::LoadChosenBattle();
}

void DefaultCharacterSelectionScreen::ShowStageSelectionScreen(bool isShow) {
    if (!isShow) return Kordo::HideScreen(SelectScreen);
    if (!StageSelectionScreen) {
        Log::Error("The character selection has no stage selection to open");
        return GoToMainMenuScreen();
    }
    Kordo::ShowScreen(StageSelectionScreen);
    // ShowScreen is given the template, so the screen made from it is read from Kordo straight
    // afterwards.
    SelectScreen = Kordo::currentScreen;
    // The leading colons are needed because the template member of the same name hides the class.
    // A screen of another kind still opens, but gets no link back.
    if (auto* stages = dynamic_cast<::StageSelectionScreen*>(SelectScreen.Get())) stages->characterSelectScreen = this;
    for (SceneObject* part : {CharacterSelectGroup, BackVsImage, PanelOf(1).UIFrame, PanelOf(1).ReadyObj,
                              PanelOf(2).UIFrame, PanelOf(2).ReadyObj}) {
        SetShown(part, false);
    }
}
