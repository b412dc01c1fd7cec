/// Somebody at the game, for tours and tests: walks the menus with one kind of device, as a person would.
#pragma once

#include "core/menu_flow.h"
#include "sim/game_driver.h"

enum class Hands { Keys, Pad, Pointer };

/// A step gives false when the screen that it needs, or the one that it leads to, does not come.
class Player {
public:
    static constexpr char MainMenu[] = "MainMenuScreen_New_V2";
    static constexpr char Pause[] = "PauseScreen_New_V2";

    /// With pads, one is plugged in for each side. The help of the first launch is skipped.
    Player(GameDriver& game, Hands hands = Hands::Keys);

    // Single acts. The pointer clicks the widget; keys and pads press, for side 1 or 2.
    bool Confirm(const std::string& widget, int side = 1);
    bool Cancel();
    /// With keys and pads only. Right and up are positive.
    void Move(int x, int y, int side = 1);
    /// An entry of a list, which is that many steps below the cursor.
    bool Pick(const std::string& widget, int stepsDown);
    void PressStart();

    /// Waits until the object is there and the fade is over.
    bool Reach(const std::string& path);
    /// From a launch, past the notices, the agreement and the title if they come.
    bool ReachMainMenu();
    /// Turns the wheel to that entry and chooses it.
    bool OpenMode(MenuOptions option);
    /// From the main menu to the rules.
    bool OpenVersus(FightMode mode);
    bool AcceptRules();
    /// Hovers that slot of the grid for the side.
    bool Hover(int side, int character);
    /// Hovers, chooses and confirms the colour.
    bool ChooseFighter(int side, int character);
    bool ChooseStage(int stage);
    /// All of the above from the main menu on, until the fighters are free to move.
    bool StartVersus(FightMode mode, int character1 = 0, int character2 = 0, int stage = 0);

    /// Until the fighters are free to move.
    bool WaitForFight();
    /// Waits for the fight, and knocks the other side out by decree.
    bool WinRound(int side);
    /// Rounds until the game has ended.
    bool WinMatch(int side);
    bool OpenPause();

    /// Opens every displayed fighter, for this launch.
    static void EarnAllFighters();

private:
    void Press(int side, KeyCode key1, KeyCode key2, PadButton button, int times = 1);

    GameDriver& game;
    const Hands hands;
    std::array<int, 2> pads{};
};
