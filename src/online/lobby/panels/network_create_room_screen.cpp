/*
 * Lets a host set up a room by stepping through tables of texts, and holds the choices as indexes
 * into them. Opening the page preselects the area, rounds, time and rule from the stored settings.
 * Creating turns the choices back into numbers where needed, stores them, hands the area and
 * password to the lobby and starts its routine for creating the room.
 */
#include "online/lobby/panels/network_create_room_screen.h"

#include "core/config.h"
#include "core/screen_flow.h"
#include "core/stored_keys.h"
#include "core/subsystems.h"
#include "foundation/player_prefs_mgr.h"
#include "online/lobby/lobby_texts.h"
#include "online/lobby/text_entry_panel.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/ui/text.h"

using namespace LobbyTexts;

namespace {

constexpr int FirstChoice = 1;
constexpr int CreateItem = 5;

// An entry that is not a number counts as 0, both when a stored value is looked up and when the
// choice is stored.
int NumberOf(const std::string& entry) { return ParseInt(entry).value_or(0); }

/// Keeps the choice when the table does not offer the value.
void Preselect(int& choice, std::span<const std::string> table, float value) {
    for (int index = FirstChoice; index < Count(table); ++index) {
        // The search runs on after a match, so the last of several equal entries wins: with 30, 60
        // and 60 at indexes 1 to 3, the value 60 chooses 3.
        if (static_cast<float>(NumberOf(table[index])) == value) choice = index;
    }
}

}  // namespace

void NetworkCreateRoomScreen::OnShow() {
    LobbyPanel::OnShow();
    const RoundOptions& rules = Kordo::config->roundOptions;
    LblRoomName->text = DisplayName(NetworkScreen::Ins->SteamID);
    // The area is stored as an index, so it needs no lookup, only a limit: a stored 0 becomes 1.
    FAreaID = Math::Clamp(rules.AreaID, FirstChoice, LastArea);
    Preselect(FRound, RoundShowStr, rules.totalRounds);
    Preselect(FTime, TimeShowStr, rules.timer);
    Preselect(FRule, RuleShowStr, Kordo::SelectRoomRule);
    // Unlike the other choices, the password does not outlast a visit to the page.
    FPassword.clear();
    UpdateTexts();
    ShowSelect(CreateItem);
}

void NetworkCreateRoomScreen::UpdateTexts() {
    LblArea->text = AreaShowStr[FAreaID];
    LblRound->text = RoundShowStr[FRound];
    LblTime->text = TimeShowStr[FTime];
    LblRule->text = RuleText(RuleShowStr[FRule]);
    LblPassword->text = FPassword.empty() ? PasswordShowStr : FPassword;
}

void NetworkCreateRoomScreen::OnAreaSelect(int aSelNum) {
    StepChoice(FAreaID, aSelNum, AreaShowStr, FirstChoice);
    UpdateTexts();
}

void NetworkCreateRoomScreen::OnRoundSelect(int aSelNum) {
    StepChoice(FRound, aSelNum, RoundShowStr, FirstChoice);
    UpdateTexts();
}

void NetworkCreateRoomScreen::OnTimeSelect(int aSelNum) {
    StepChoice(FTime, aSelNum, TimeShowStr, FirstChoice);
    UpdateTexts();
}

void NetworkCreateRoomScreen::OnRuleSelect(int aSelNum) {
    StepChoice(FRule, aSelNum, RuleShowStr, FirstChoice);
    UpdateTexts();
}

void NetworkCreateRoomScreen::OnPasswordButton() {
    NetworkScreen::Ins->networkPasswordScreen->Show([this](const std::string& text) {
        FPassword = text;
        UpdateTexts();
    });
}

void NetworkCreateRoomScreen::OnCreateButton() {
    Kordo::config->roundOptions.AreaID = FAreaID;
    // The rule is stored as the number its entry shows, not as its index, which is why `OnShow`
    // has to look it up again.
    Kordo::SelectRoomRule = NumberOf(RuleShowStr[FRule]);
    PlayerPrefsMgr::SetInt(Kordo::SelAreaKey, FAreaID);
    PlayerPrefsMgr::SetInt(Kordo::SelectRoomRuleKey, Kordo::SelectRoomRule);
    Kordo::Flow().setRoundTime(NumberOf(RoundShowStr[FRound]), NumberOf(TimeShowStr[FTime]));

    NetworkScreen& lobby = *NetworkScreen::Ins;
    lobby.AreaID = FAreaID;
    lobby.Password = FPassword;
    lobby.networkRoomScreen->SetLeaveMode(FCancalMode);
    lobby.SetScreenMode(NetworkScreenMode::Room);
    // The routine works from the lobby's settings, so the area, the password and a fresh name must
    // be in place before it starts.
    lobby.ResetMatchName();
    lobby.StartRoutine(lobby.WaitForCreateRoom());
}

void NetworkCreateRoomScreen::OnCancelButton() { NetworkScreen::Ins->SetScreenMode(FCancalMode); }
