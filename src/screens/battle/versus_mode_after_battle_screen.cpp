/*
 * Gathers the choice after a versus battle and carries it out. Offline the first choice acts at
 * once. Online a fighter's choice is sent to the other and stored in SelOption, and once both
 * places are filled Combine settles on one result for DoSelectOption. The main menu does not wait
 * for the second choice: it ends the match straight away.
 */
#include "screens/battle/versus_mode_after_battle_screen.h"

#include "core/battle_flow.h"
#include "core/players.h"
#include "core/sound.h"
#include "input/player_controllers.h"
#include "netcode/flux_capacitor.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/disconnect_handling.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "online/online_operations.h"
#include "online/protocol/room_messages.h"
#include "platform/base/lists.h"
#include "screens/battle/leaving.h"
#include "screens/starters.h"

namespace {

void SendEveryoneToRoom() {
    // Spectators are told before the match is closed for everyone.
    SendRevMessage::SendAfterBattleSelect(SendTarget::Spectators, VersusModeAfterBattleScreen::MainMenuChoice);
    NetworkMgr::Ins().MainNowNetPlayerState = NetPlayerState::Room;
    Kordo::fluxCapacitor->CloseMatchForAll();
}

void PrepareNextOnlineBattle() {
    NetworkMgr& room = NetworkMgr::Ins();
    SendRevMessage::NewInputSend();
    // Neither side carries its gauge over into the next battle.
    room.P1CurrentGaugePoints = room.P2CurrentGaugePoints = 0;
    Kordo::fluxCapacitor->SkipToBattleLoaded();
}

}  // namespace

void VersusModeAfterBattleScreen::OnShow() {
    KordoScreen::OnShow();
    Ins = this;
    // A choice left from the last battle would make SetPlayerOption refuse the new one.
    SelOption.fill(NoChoice);
    if (!Kordo::isConnected()) return;
    Kordo::fluxCapacitor->SetLocalNetPlayerState(NetPlayerState::VersusModeAfterBattle);
    if (NetworkMgr::Ins().IsFighter()) Kordo::SetCountDisconnect(Kordo::MaxSelectPageConnectTime);
}

void VersusModeAfterBattleScreen::ChooseLocally(Choice choice) { TrySelectOption(choice, Kordo::GetLocalPlayer()); }

void VersusModeAfterBattleScreen::TrySelectOption(int choice, int player) {
    if (FIsSelectOption) return;
    if (!Kordo::isNetworkMode()) {
        FIsSelectOption = true;
        return DoSelectOption(choice);
    }

    // Until the peer has announced this phase too, it has no screen to take the choice.
    const bool isPeerHere = Kordo::isConnected() && Kordo::fluxCapacitor->ChkCanInput();
    // Players count from 1 and SelOption from 0, so player 2 fills place 1, and a player 0 would
    // give -1 and is refused.
    if (!isPeerHere || player != Kordo::GetLocalPlayer() || !HasIndex(SelOption, player - 1)) return;
    FIsSelectOption = true;
    // Goes out before SetPlayerOption, which for the main menu leaves the match.
    SendRevMessage::SendAfterBattleSelect(SendTarget::OtherFighter, choice);
    SetPlayerOption(choice, player);
    if (choice == MainMenuChoice) SendRevMessage::SendMoveToLastIndex();
}

void VersusModeAfterBattleScreen::SetPlayerOption(int choice, int player) {
    // The first choice of a player stands; a repeated one changes nothing and makes no sound.
    if (!Kordo::isConnected() || !HasIndex(SelOption, player - 1) || SelOption[player - 1] != NoChoice) return;
    SelOption[player - 1] = choice;
    Kordo::PlaySound(selectSound);
    ShowMarker(choice, player);

    if (choice == MainMenuChoice) {
        if (NetworkMgr::Ins().FightPlayerNum == 0) SendEveryoneToRoom();
        LeaveOnlineMatch();
        Kordo::OnPlayerLeave(NetworkMsg::PlayerExit);
    } else if (!HasItem(SelOption, NoChoice)) {
        DoSelectOption(Combine(SelOption[0], SelOption[1]));
    }
}

// The order of the list is the priority: character selection, then stage selection, then repeat.
// Stage and repeat give stage; stage and character give character. Swapping the arguments changes
// nothing, so the result does not depend on who is first.
VersusModeAfterBattleScreen::Choice VersusModeAfterBattleScreen::Combine(int first, int second) {
    for (const Choice choice : {CharacterSelectionChoice, StageSelectionChoice}) {
        if (first == choice || second == choice) return choice;
    }
    return RepeatChoice;
}

void VersusModeAfterBattleScreen::ShowMarker(int choice, int player) {
    SceneObject* marker = SelectObj[player - 1];
    // The empty list must be ruled out here, since the clamp below would get an upper bound of -1.
    if (!marker || SelectOptionObj.empty()) return;
    marker->SetActive(true);
    // A choice past the end uses the last button: with three buttons, choice 3 marks index 2. Only
    // the height is taken from it, so each player's marker keeps its own column.
    if (const SceneObject* button = SelectOptionObj[std::clamp(choice, 0, Count(SelectOptionObj) - 1)]) {
        marker->SetPosition({marker->Position().x, button->Position().y, 0});
    }
}

void VersusModeAfterBattleScreen::LeaveOnlineMatch() { Kordo::fluxCapacitor->LeaveOnlineMatch(); }

void VersusModeAfterBattleScreen::DoSelectOption(int choice) {
    Kordo::PlaySound(selectSound);
    const bool isOnline = Kordo::isConnected();
    // Has to happen before the switch, whose branches already start the next battle or leave this
    // one.
    if (isOnline) PrepareNextOnlineBattle();

    switch (choice) {
        case RepeatChoice:
            if (isOnline && NetworkMgr::Ins().IsFighter()) SendRevMessage::SendRepeatBattle(SendTarget::Spectators);
            return Kordo::RepeatBattle();
        case CharacterSelectionChoice: return Kordo::LeaveBattleForCharacterSelection();
        case MainMenuChoice: return Kordo::LeaveBattleForMainMenu();
        case StageSelectionChoice: return Kordo::StartStageSelectionScreen();
        default: return;
    }
}
