/// The overlay of a room that is kept behind the main menu: whether it waits, has found an opponent, or has ended.
#pragma once

#include <string>
#include <utility>

#include "input/ui/kordo_screen.h"
#include "platform/math/color.h"

class Button;
class NetworkYesNoScreen;

KORDO_ENUM(NetworkRoomShowState, None, WaitingForPlayer, MatchFound, MatchCancel, RoomTimeout, Disconnected, YesNo);

class NetworkRoomStatusScreen : public KordoScreen {
public:
    /// The last answer to the question whether to go back to the room.
    static inline bool SelectYes = false;

    Handle<NetworkYesNoScreen> networkYesNoScreen;
    Handle<Text> LblStatusMsg;
    /// The pointer's way to press start. It is shown while a match is found.
    Handle<Button> BtnStart;
    Color WaitingColor, MatchFoundColor, DisconnectedColor;
    KORDO_FIELDS_WITH_BASE(KordoScreen, networkYesNoScreen, LblStatusMsg, BtnStart, WaitingColor, MatchFoundColor,
                           DisconnectedColor)

    NetworkRoomShowState State() const { return state; }
    void SetState(NetworkRoomShowState aState);
    void RefreshLanguge();
    /// Brings it in front of the screens.
    void SetStatusScreenSibling();
    /// True when it used the input.
    bool DoFixedUpdateA(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                        const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs);
    /// Asks whether to go to the match that was found. False at a moment when the player cannot be taken away.
    bool OpenQuestion();
    void OnYesAction();
    void OnNoAction();

    void OnShow() override;
    /// The overlay has no say in how the canvas is drawn.
    void OnStart() override {}
    void OnFrame() override;

private:
    /// Shows the state's text and colour, and brings the overlay to the front.
    void SetStateText();
    /// Empty and fully transparent for None and for any value outside the states.
    std::pair<std::string, Color> StateText() const;
    void WaitForPlayer(float seconds);
    void Blink();

    std::string WaitingForPlayerStr = "Waiting for player...";
    std::string MatchFoundStr = "Match Found";
    std::string PressStartStr = "Press Start";
    std::string MatchCancelStr = "Match Cancel";
    std::string RoomTimeoutStr = "Room Timeout";
    std::string DisconnectedStr = "Disconnected";

    NetworkRoomShowState state = NetworkRoomShowState::None;
    /// The step of the blinking, and the game time at which it began.
    int FStateActStep = 0;
    float FStateTime = 0;
    /// Real times: when the state began, and when the client was last seen in a room.
    float FStartStateTime = 0;
    float FWaitInRoomTime = 0;
};
