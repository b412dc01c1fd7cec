/*
 * Shows who sent the invitation and lets either player or the mouse answer it. OnFrame follows the
 * mouse and draws the selection, DoFixedUpdate feeds both players' menu input to the same cursor,
 * and confirming clicks the selected button. Accepting and declining both tell the lobby
 * controller first and then close the notice.
 */
#include "online/friends/default_steam_invite_notice_ui.h"

#include "core/screen_flow.h"
#include "core/sound.h"
#include "online/friends/steam_lobby_controller.h"
#include "online/online_operations.h"
#include "online/room_properties.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/devices/devices.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace {

constexpr int InvitationText = 164;

}  // namespace

void DefaultSteamInviteNoticeUI::OnEnable() {
    const std::string name = DisplayName(Kordo::GetSteamLobbyController()->GetFriendName());
    Notice->text = ReplaceAll(LocalizedString(InvitationText), "{0}", name);
    // Starts on the first button each time the notice is enabled.
    seleted = 0;
}

void DefaultSteamInviteNoticeUI::OnFrame() {
    for (int index = 0; index < Count(Btns); ++index) {
        // Hovering counts only while the mouse moves; otherwise a resting pointer would keep
        // undoing the choice made by keys or pad.
        if (Btns[index]->IsHovered() && Devices::Frame().MouseDelta() != Vector2(0)) seleted = index;
        Btns[index]->marked = index == seleted;
    }
    selectBack->SetLocalPosition(Btns[seleted]->Object().LocalPosition());
}

void DefaultSteamInviteNoticeUI::DoFixedUpdate(const InputTable& player1PreviousInputs,
                                               const InputTable& player1CurrentInputs,
                                               const InputTable& player2PreviousInputs,
                                               const InputTable& player2CurrentInputs) {
    CustomMoveCursor(MenuPress::Read(1, player1PreviousInputs, player1CurrentInputs));
    CustomMoveCursor(MenuPress::Read(2, player2PreviousInputs, player2CurrentInputs));
}

void DefaultSteamInviteNoticeUI::CustomMoveCursor(const MenuPress& press) {
    if (press.vertical != 0) {
        // Up is positive and lowers the index: from 1, a press of 1 gives 0. A further press stays
        // at 0, but the sound still plays.
        seleted = Math::Clamp(seleted - press.vertical, 0, Count(Btns) - 1);
        Kordo::PlaySound(MoveAudio);
    }
    if (press.confirm) Btns[seleted]->Click();
    if (press.cancel) Kordo::PlaySound(CancelAudio);
}

void DefaultSteamInviteNoticeUI::DoConnectGameLobby() {
    Kordo::GetSteamLobbyController()->AcceptJoinRoom();
    CloseNotice();
}

void DefaultSteamInviteNoticeUI::CancelInvite() {
    Kordo::GetSteamLobbyController()->DeclineJoinRoom();
    CloseNotice();
}

void DefaultSteamInviteNoticeUI::CloseNotice() {
    Kordo::PlaySound(SelectAudio);
    // Hands this notice's own object to the screen flow, so it comes last.
    Kordo::Flow().OnCloseSteamNoticeUI(Object());
}
