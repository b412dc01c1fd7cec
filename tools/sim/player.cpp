/*
 * Walks the game's menus and fights with keys, pads or a pointer, so that the same steps serve all
 * three. A step sends both a click and presses, and the device in use decides which of them takes
 * effect. The larger steps chain the small ones with &&, so the first screen that fails to come
 * stops the rest. Short pauses after an input give the game frames in which to react before its
 * state is read.
 */
#include "sim/player.h"

#include "core/battle_flow.h"
#include "core/camera_fade.h"
#include "core/config.h"
#include "core/match_state.h"
#include "core/players.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "fighters/roster.h"
#include "foundation/player_prefs_mgr.h"
#include "input/player_controllers.h"
#include "online/online_operations.h"
#include "platform/scene/scenes.h"
#include "screens/menus/new_spin_ui.h"
#include "screens/selection/custom_stage_selection_screen.h"
#include "screens/selection/default_character_selection_screen.h"

namespace {

// Seconds
constexpr double Reaction = 0.25;
constexpr double LongestLoad = 60;

constexpr int WheelEntries = 6;
constexpr int GridColumns = 5;

/// The side whose device chooses for that one.
int DeviceOf(int side) { return Kordo::GetCPU(2) || Kordo::isNetworkMode() ? 1 : side; }

}  // namespace

Player::Player(GameDriver& driver, Hands device) : game(driver), hands(device) {
    PlayerPrefsMgr::SetInt("GameFirstOpen", 1);
    if (hands == Hands::Pad) pads = {game.ConnectPad(), game.ConnectPad()};
}

void Player::EarnAllFighters() {
    for (const Ref<CharacterInfo>& character : Kordo::GetDisplayCharacters()) {
        Kordo::unlockedCharactersInStoryMode.push_back(character->characterName);
        Kordo::unlockedCharactersInVersusMode.push_back(character->characterName);
    }
}

// Does nothing for the pointer, which lets callers press without asking for the device. Sides
// count from 1 and pads from 0.
void Player::Press(int side, KeyCode key1, KeyCode key2, PadButton button, int times) {
    if (hands == Hands::Pad) game.Press(pads[side - 1], button, times);
    if (hands == Hands::Keys) game.Press(side == 1 ? key1 : key2, times);
}

// Only the pointer can fail here, when the widget cannot be clicked. Keys and pads ignore the
// widget's name and act on whatever has the focus, so true does not prove that the choice was
// taken.
bool Player::Confirm(const std::string& widget, int side) {
    if (hands == Hands::Pointer && !game.Click(widget)) return false;
    Press(side, KeyCode::T, KeyCode::Alpha8, PadButton::South);
    game.RunSeconds(Reaction);
    return true;
}

bool Player::Cancel() {
    if (hands == Hands::Pointer && !game.Click("Hints/Back")) return false;
    Press(1, KeyCode::G, KeyCode::I, PadButton::East);
    game.RunSeconds(Reaction);
    return true;
}

// Each axis is sent as two opposite requests. For x = -2 that is -2 presses to the right and 2 to
// the left, which counts on a count below 1 pressing nothing.
void Player::Move(int x, int y, int side) {
    Press(side, KeyCode::D, KeyCode::RightArrow, PadButton::DpadRight, x);
    Press(side, KeyCode::A, KeyCode::LeftArrow, PadButton::DpadLeft, -x);
    Press(side, KeyCode::W, KeyCode::UpArrow, PadButton::DpadUp, y);
    Press(side, KeyCode::S, KeyCode::DownArrow, PadButton::DpadDown, -y);
}

bool Player::Pick(const std::string& widget, int stepsDown) {
    Move(0, -stepsDown);
    return Confirm(widget);
}

void Player::PressStart() {
    // Only the touch profile has a button for it.
    if (hands == Hands::Pointer && !game.Click("TouchControls/Pause")) game.Press(KeyCode::Q);
    Press(1, KeyCode::Q, KeyCode::Space, PadButton::Start);
}

bool Player::Reach(const std::string& path) {
    // Online, the next screen comes once the peer is there too.
    const bool isThere = game.AwaitOthers([&path] { return SceneObject::Find(path) != nullptr; }, LongestLoad);
    // The object can exist while the screen is still fading in, so the end of the fade is awaited
    // as well.
    if (!isThere || !game.RunUntil([] { return !CameraFade::IsFadeing(); })) return false;
    game.RunSeconds(2 * Reaction);
    return true;
}

bool Player::ReachMainMenu() {
    // The result is not needed: if neither screen comes, the last Reach gives false.
    game.RunUntil([] { return SceneObject::Find("TitleScreen") || SceneObject::Find(MainMenu); });
    if (SceneObject::Find("TitleScreen") && Reach("TitleScreen")) {
        if (SceneObject::Find("Agreement")) {
            Confirm("Agree");
            // Start is open once the health notice has gone.
            game.RunUntil([] { return !SceneObject::Find("Health"); });
        }
        Confirm("StartButton");
    }
    return Reach(MainMenu);
}

// Turns one entry at a time and reads the wheel after each turn. The bound of one full round keeps
// it from turning forever when the option is not on the wheel.
bool Player::OpenMode(MenuOptions option) {
    const NewSpinUI* wheel = Scenes::FindFirst<NewSpinUI>();
    if (!wheel) return false;
    for (int turn = 0; turn < WheelEntries && wheel->getNowSelectOption() != option; ++turn) {
        if (hands == Hands::Pointer) game.Click("TurnDown");
        Move(0, -1);
        game.RunSeconds(Reaction);
    }
    return wheel->getNowSelectOption() == option && Confirm("Wheel");
}

bool Player::OpenVersus(FightMode mode) {
    // The mode's numeric value is also its distance from the top of the list, so the mode with
    // value 2 takes two steps down.
    return OpenMode(MenuOptions::Versus) && Reach("VersusModes") &&
           Pick("Modes/" + std::string(Name(mode)), static_cast<int>(mode)) && Reach("Rules");
}

bool Player::AcceptRules() { return Confirm("Accept") && Reach("CharacterSelection"); }

// Moves relative to where the side's cursor is now, and succeeds only if the screen then reports
// the wanted slot.
bool Player::Hover(int side, int character) {
    const DefaultCharacterSelectionScreen* screen = DefaultCharacterSelectionScreen::Ins;
    if (!screen) return false;
    if (hands == Hands::Pointer) game.Click("Grid/Slot" + std::to_string(character));
    const int from = screen->GetHoverIndex(side);
    // With 5 columns, going from slot 3 to slot 11 gives 1 - 3 = -2 and 0 - 2 = -2: two left and
    // two down. Rows grow downwards while up is positive, hence the swapped order in the second
    // term.
    Move(character % GridColumns - from % GridColumns, from / GridColumns - character / GridColumns, DeviceOf(side));
    return screen->GetHoverIndex(side) == character;
}

bool Player::ChooseFighter(int side, int character) {
    if (!Hover(side, character)) return false;
    // The first press takes the fighter and the Confirm below takes the colour. Against the
    // computer or online, device 1 does this for either side.
    Press(DeviceOf(side), KeyCode::T, KeyCode::Alpha8, PadButton::South);
    return Confirm("Panel" + std::to_string(side) + "/Submit", DeviceOf(side)) && Kordo::GetPlayer(side);
}

bool Player::ChooseStage(int stage) {
    if (!Reach("StageSelection")) return false;
    // Held by reference, so the index read after the move is the current one. The stage must be a
    // valid index into the configured stages.
    const CustomStageSelectionScreen& screen = *CustomStageSelectionScreen::Ins;
    if (hands == Hands::Pointer) game.Click("Thumbnails/" + Kordo::config->stages[stage]->stageName);
    Move(stage - screen.stageHoverIndex, 0);
    return screen.stageHoverIndex == stage && Confirm("Controls/Fight") && Kordo::GetStage();
}

bool Player::StartVersus(FightMode mode, int character1, int character2, int stage) {
    return OpenVersus(mode) && AcceptRules() && ChooseFighter(1, character1) && ChooseFighter(2, character2) &&
           ChooseStage(stage) && WaitForFight();
}

bool Player::WaitForFight() {
    // A running game is not enough: inputs stay locked for a time, and a blow or a key would come
    // too early.
    return game.AwaitOthers([] { return Kordo::gameRunning && !Kordo::IsGameEnd && !Kordo::config->lockInputs; },
                            LongestLoad);
}

bool Player::WinRound(int side) {
    if (!WaitForFight()) return false;
    const Handle<ControlsScript> winner = Kordo::GetControlsScript(side);
    // Noted before the blow, so that the wait below can recognise the new win.
    const int roundsWon = winner->state.roundsWon;
    // Deals the opponent exactly the life it has left, whatever that is at this moment.
    winner->opControlsScript->DamageMe(winner->opInfo->state.currentLifePoints);
    // The handle is checked on every frame, since the fighter may be gone before the win is
    // counted.
    return game.RunUntil([&] { return winner && winner->state.roundsWon > roundsWon; });
}

// Wins rounds until the side has more than half of them: with a best of 3 it stops after the
// second win. Then it waits for the game to stop running.
bool Player::WinMatch(int side) {
    do {
        if (!WinRound(side)) return false;
    } while (Kordo::GetControlsScript(side)->state.roundsWon <= Kordo::config->roundOptions.totalRounds / 2);
    return game.RunUntil([] { return !Kordo::gameRunning; });
}

// Allows two reaction times for the screen to appear, and then looks once instead of waiting.
bool Player::OpenPause() {
    PressStart();
    game.RunSeconds(2 * Reaction);
    return SceneObject::Find(Pause) != nullptr;
}
