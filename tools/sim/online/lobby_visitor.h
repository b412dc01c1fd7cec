/// A player who works the online menus with one kind of device, as a person would. Each call gives false, and logs
/// why, when what it needs does not come in time.
#pragma once

#include <string>

#include "online/lobby/network_screen.h"
#include "sim/game_driver.h"

class LobbyVisitor {
public:
    enum class Device { Keys, Pad, Pointer };

    /// For a game that was launched into its main menu.
    explicit LobbyVisitor(GameDriver& game, Device device = Device::Keys);

    /// The page that the lobby shows; `None` also when there is no lobby.
    static NetworkScreenMode Page();
    /// `what` names the condition in the log.
    bool Await(const std::string& what, const std::function<bool()>& condition);
    bool AwaitPage(NetworkScreenMode page);
    bool AwaitText(const std::string& piece);
    /// Until the main menu has faded in.
    bool AwaitMainMenu();
    /// Until the room page shows that many participants, and all their names are known.
    bool AwaitRoom(int playerCount);

    /// From the main menu to the choice of region.
    bool OpenLobby();
    /// From the main menu to the online main page, connected.
    bool GoOnline();
    /// Waits until the item at that path can be pressed, moves the cursor to it and confirms.
    bool Choose(const std::string& path);
    /// Moves the value of the item at that path by that many places.
    bool Change(const std::string& path, int steps);
    /// Replaces the text of that overlay and confirms: typed with keys right after the field is chosen, else picked
    /// from the keys on the screen. False, logged, when the field does not read exactly that text.
    bool Enter(const std::string& overlay, const std::string& text);
    /// Waits for the message and confirms it.
    bool Acknowledge(const std::string& message);
    /// Presses start, or clicks the kept room's banner.
    void PressStart();

    /// From the room list, with the page's choices as they stand.
    bool CreateRoom(const std::string& password = "");
    /// Refreshes the room list until it has a room, and chooses the first.
    bool ChooseFirstRoom();

    GameDriver& game;
    const Device device;

private:
    bool MoveTo(const std::string& path);
    void Push(int x, int y);
    void Confirm();

    int pad = 0;
};
