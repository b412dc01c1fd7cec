/*
 * Takes the player from the end of a versus battle to what comes next. OnShow ends in Init, which
 * picks the offline buttons, the online buttons or a bare message, and SetShowMode then fills
 * activeButtons, the one list that the cursor, the pointer and the confirm press work on. An empty
 * list means that there is nothing to choose, and confirm then asks to return to the room. Online,
 * a win count that has reached the room's rule ends the set instead of offering a choice, and the
 * screen leaves by itself after a delay.
 */
#include "screens/battle/default_versus_mode_after_battle_screen.h"

#include "core/delayed_actions.h"
#include "core/players.h"
#include "core/sound.h"
#include "input/player_controllers.h"
#include "input/ui/kordo_screen_extensions.h"
#include "netcode/flux_capacitor.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/disconnect_handling.h"
#include "online/lobby/network_screen.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/button.h"
#include "screens/screen_audio.h"
#include "screens/widgets/show.h"

namespace {

constexpr float SecondsBeforeReturn = 5;

/// The room's first fighter ends the set for everybody: the loser gives up its slot.
void ReopenRoom() {
    NetworkMgr& room = NetworkMgr::Ins();
    Kordo::fluxCapacitor->CloseMatchForAll();
    // Relies on one side having reached the rule, as Init checks before EndSet. With a rule of 2
    // and wins of 1 and 2, slot 0 loses; with 2 and 1, slot 1 does.
    const int loser = room.PlayerWinNum[1] >= room.RoomRule ? 0 : 1;
    if (HasIndex(room.ActorList, loser)) room.MoveToLastIndex(room.ActorList[loser]);
    // Comes after the move, so that the players are told of the room as it is now.
    room.SendPlayerInfo(SendTarget::All, false);
}

}  // namespace

void DefaultVersusModeAfterBattleScreen::OnShow() {
    // The base goes first: it clears the choices and announces this phase, while Init may already
    // leave the match through EndSet.
    VersusModeAfterBattleScreen::OnShow();
    StartScreenAudio(music, onLoadSound, delayBeforePlayingMusic, stopPreviousSoundEffectsOnLoad);
    Init();
}

void DefaultVersusModeAfterBattleScreen::Init() {
    IsDelayDoGoToNetworkRoom = false;
    if (!Kordo::isNetworkMode()) return SetShowMode(ShowMode::Offline);

    ShowScore();
    const NetworkMgr& room = NetworkMgr::Ins();
    // One side at the rule is enough: with a rule of 3, a score of 3 to 1 ends the set and 2 to 2
    // goes on to the choice.
    if (std::max(room.PlayerWinNum[0], room.PlayerWinNum[1]) >= room.RoomRule) return EndSet();
    SetShowMode(room.IsFighter() ? ShowMode::OnlineChoice : ShowMode::Message);
    // Seen only by those who do not fight, since SetShowMode hides the label while there are
    // buttons to choose from.
    SetText(LblMessage, NetworkMsg::WaitFightSelect);
}

void DefaultVersusModeAfterBattleScreen::ShowScore() {
    const NetworkMgr& room = NetworkMgr::Ins();
    for (const int slot : {0, 1}) {
        SetText(LblPlayerScore[slot], std::to_string(room.PlayerWinNum[slot]));
        SetText(LblRoomRule[slot], ReplaceAll(NetworkMsg::RoomRule, "{0}", std::to_string(room.RoomRule)));
    }
}

void DefaultVersusModeAfterBattleScreen::EndSet() {
    SetShowMode(ShowMode::Message);
    SetText(LblMessage, NetworkMsg::FightEnd);
    SetShown(returnButton, true);

    NetworkMgr& room = NetworkMgr::Ins();
    if (room.FightPlayerNum == 0) ReopenRoom();
    // Must follow the test for 0 above, which could not succeed after this.
    room.FightPlayerNum = -1;
    LeaveOnlineMatch();
    IsDelayDoGoToNetworkRoom = true;
    StartRoutine(Kordo::DelayAction(SecondsBeforeReturn, {this, &DefaultVersusModeAfterBattleScreen::ReturnToRoom}));
}

void DefaultVersusModeAfterBattleScreen::ReturnToRoom() {
    // The timer and a confirm press both end up here, and whichever is second finds isClose set.
    // The flag is tested first, so a press before the set is over does not use up the one return.
    if (IsDelayDoGoToNetworkRoom && !std::exchange(isClose, true)) Kordo::DoGoToNetworkRoom();
}

void DefaultVersusModeAfterBattleScreen::SetShowMode(ShowMode mode) {
    const bool isOffline = mode == ShowMode::Offline;
    const bool isMessage = mode == ShowMode::Message;
    for (const Button* button : buttons) SetShown(button, isOffline);
    SetShown(selectedBtnBack, isOffline);
    for (const Button* button : buttons_online) SetShown(button, mode == ShowMode::OnlineChoice);
    SetShown(selectedtnBack_online, mode == ShowMode::OnlineChoice);
    for (SceneObject* panel : PanPlayerScore) SetShown(panel, !isOffline);
    SetShown(LblMessage, isMessage);
    SetShown(hints, !isMessage);

    activeButtons = isOffline ? buttons : buttons_online;
    if (isMessage) activeButtons.clear();
    // Empty handles have to go before the loop below dereferences each button.
    std::erase(activeButtons, nullptr);
    activeCursor = isOffline ? selectedBtnBack : selectedtnBack_online;
    SelectOptionObj.clear();
    for (const Button* button : activeButtons) SelectOptionObj.emplace_back(&button->Object());
    // Buttons that were just shown need their layout before DoSelectButton copies a position to
    // the cursor.
    Canvas::UpdateLayouts();
    DoSelectButton(0);
}

void DefaultVersusModeAfterBattleScreen::DoSelectButton(int index) {
    // An index outside the list changes nothing, so the cursor stops at both ends: from the last
    // of three buttons, index 2, a step down asks for 3 and stays.
    if (!HasIndex(activeButtons, index)) return;
    nowSelectIndex = index;
    activeButtons[index]->Select();
    if (activeCursor) activeCursor->SetPosition(activeButtons[index]->Object().Position());
}

void DefaultVersusModeAfterBattleScreen::DoFixedUpdate(const InputTable& player1PreviousInputs,
                                                       const InputTable& player1CurrentInputs,
                                                       const InputTable& player2PreviousInputs,
                                                       const InputTable& player2CurrentInputs) {
    if (FIsSelectOption || NetworkScreen::Ins) return;
    // The cursor follows the pointer's press.
    for (int index = 0; index < Count(activeButtons); ++index) {
        if (activeButtons[index]->IsSelected()) DoSelectButton(index);
    }
    KordoScreenExtensions::SpecialNavigationSystem(
        this, player1PreviousInputs, player1CurrentInputs, player2PreviousInputs, player2CurrentInputs,
        std::bind_front(&DefaultVersusModeAfterBattleScreen::CustomMoveCursor, this));
}

void DefaultVersusModeAfterBattleScreen::CustomMoveCursor(int player, float, float verticalAxis, bool,
                                                          bool verticalAxisDown, bool confirmButtonDown, bool,
                                                          const Ref<AudioClip>&) {
    // In a connected game each side moves only its own cursor.
    if (isClose || FIsSelectOption || (Kordo::isConnected() && player != Kordo::GetLocalPlayer())) return;
    if (activeButtons.empty()) {
        if (confirmButtonDown) ReturnToRoom();
        return;
    }
    if (verticalAxisDown) {
        // A negative axis is down, which is the next index.
        DoSelectButton(nowSelectIndex + (verticalAxis < 0 ? 1 : -1));
        Kordo::PlaySound(moveCursorSound);
    }
    // The index is in range: the list is not empty here, and SetShowMode selected entry 0 when it
    // filled it.
    if (confirmButtonDown) activeButtons[nowSelectIndex]->Click();
}
