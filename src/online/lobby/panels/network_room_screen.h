/// The lobby's page for the room that the player is in: two fighters, those who wait or watch, and the room's rules.
#pragma once

#include <array>

#include "netcode/protocol/wire.h"
#include "online/lobby/lobby_panel.h"
#include "platform/content/asset.h"

class Texture;
enum class NetworkScreenMode;

/// One fighter's slot, found by its children's names.
struct RoomPlayerItemData {
    Handle<Image> ImgHead, ImgQuality;
    Handle<Text> LblName, LblWait, LblTime;
    /// `ImgWaiting` covers an empty slot.
    Handle<SceneObject> ImgWait, ImgReady, ImgWaiting, ImgHost;
    Ref<Texture> FOrgSprHead;
};

/// One row of those who wait.
struct RoomPlayerListData {
    Handle<Text> LblName;
    Handle<SceneObject> ImgHost;
};

class NetworkRoomScreen : public LobbyPanel {
public:
    /// Seconds until a spectator asks for the running match's state; 0 when it will not.
    static inline float GetStageInfoTime = 0;

    Handle<Text> LblRoomName, LblPassword, LblRegion, LblRound, LblTime, LblRule;
    std::array<Handle<SceneObject>, 2> PanPlayer;
    Handle<Button> BtnReady, BtnInvite, BtnKick, BtnMainMenu, BtnLeave;
    Handle<SceneObject> PanWaitPlayerSelect;
    Handle<Text> LblMessage;
    KORDO_FIELDS_WITH_BASE(LobbyPanel, LblRoomName, LblPassword, LblRegion, LblRound, LblTime, LblRule, PanPlayer,
                           BtnReady, BtnInvite, BtnKick, BtnMainMenu, BtnLeave, PanWaitPlayerSelect, LblMessage)

    void Init() override;
    /// Redraws everything from the room state.
    void OnShow() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;
    /// The buttons stand in a row, and cancel does nothing.
    void CustomMoveCursor(const MenuPress& press) override;

    void UpdatePlayerList();
    /// 0 is waiting and 1 ready. When both are ready, character selection begins.
    void SetReadyState(int aPlayer, int aState);
    /// -1 hides it.
    void SetPlayerQuality(int aPlayer, int aQualityID);
    /// Tells a spectator that the fighters are choosing.
    void ShowWaitPlayerSelect();
    /// The page to which leaving the room leads.
    void SetLeaveMode(NetworkScreenMode aMode);
    static bool IsMyFight();
    /// Whether the second slot is taken.
    bool GetRoomHavePlayer() const { return !FRoomPlayerItem[1].ImgWaiting->IsActiveSelf(); }

    void OnReady();
    void OnInvite();
    /// Gives the fighter's slot to the next in line.
    void OnKick();
    /// Goes to the main menu and keeps the room open.
    void DoMainMenu();
    void OnLeave() { DoLeave(""); }
    /// Leaves the room, and the page once the message, if any, is confirmed.
    void DoLeave(const std::string& aMsg);

private:
    void ShowEmptyRoom();
    void ShowRoom();
    void SetRoomInfo(const std::string& aRoomName);
    void SetPlayerData(int aPlayer, const std::string& aName, const Bytes& aImgData);
    void SetPlayerWait(int aPlayer, int aWait);
    void UpdateButton();
    void ChkBtnKick();
    void ShowCountdown();
    static void CountDownToStageRequest();

    std::array<RoomPlayerItemData, 2> FRoomPlayerItem;
    std::vector<RoomPlayerListData> FRoomPlayerList;
    std::array<int, 2> ReadyState{};
    float FOrgLblTimeSize = 0;
    NetworkScreenMode FLeaveMode{};
    /// Real time of the last change in the room.
    float FInRoomTime = 0;
};
