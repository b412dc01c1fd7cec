/// The page on which a host sets a new room up.
#pragma once

#include "online/lobby/network_screen.h"

class NetworkCreateRoomScreen : public LobbyPanel {
public:
    Handle<Text> LblRoomName, LblArea, LblRound, LblTime, LblRule, LblPassword;
    KORDO_FIELDS_WITH_BASE(LobbyPanel, LblRoomName, LblArea, LblRound, LblTime, LblRule, LblPassword)

    void OnShow() override;
    void OnAreaSelect(int aSelNum);
    void OnRoundSelect(int aSelNum);
    void OnTimeSelect(int aSelNum);
    void OnRuleSelect(int aSelNum);
    void OnPasswordButton();
    /// Stores the choices, turns to the room page and asks for the room.
    void OnCreateButton();
    void OnCancelButton();
    /// The page to which cancelling leads, and later leaving the room.
    void SetCancelMode(NetworkScreenMode aMode) { FCancalMode = aMode; }

private:
    void Cancel() override { OnCancelButton(); }
    void UpdateTexts();

    /// Indexes into the lobby's tables.
    int FAreaID = 1;
    int FRound = 1;
    int FTime = 1;
    int FRule = 1;
    std::string FPassword;
    NetworkScreenMode FCancalMode = NetworkScreenMode::Lobby;
};
