/*
 * Follows each player's progress through the configured key sequences and asks the selection
 * screen for the hidden character when one is complete. A press goes through `MatchCheatsKeys` to
 * `MatchingPress`, which advances the count or hands a wrong press to `EnableThisCheats`. Progress
 * is kept per sequence and per player, so both players can enter keys at once.
 */
#include "input/cheats_hidden_character.h"

#include "platform/base/lists.h"
#include "platform/scene/scene_object.h"

namespace {

// Players index a two-element array as `player - 1`, so the public methods that reach it turn
// other numbers away first.
bool IsPlayer(int player) { return player == 1 || player == 2; }

}  // namespace

void CheatsHiddenCharacter::MatchCheatsKeys(int player, ButtonPress press) {
    if (!IsPlayer(player)) return;
    for (HiddenCharacterData& data : HiddenCharacterDatas) {
        if (data.players[player - 1].isEnabled) MatchingPress(data, player, press);
    }
}

void CheatsHiddenCharacter::EnableCheats(int player, bool turnOn) {
    if (!IsPlayer(player)) return;
    for (HiddenCharacterData& data : HiddenCharacterDatas) EnableThisCheats(data, player, turnOn);
}

void CheatsHiddenCharacter::ResetCheatsInput(int player) {
    if (!IsPlayer(player)) return;
    for (HiddenCharacterData& data : HiddenCharacterDatas) data.ResetPressList(player);
}

void CheatsHiddenCharacter::DoUnlockCharacter(int player, int characterIndex) {
    if (Screen()) Screen()->TrySelectCharacter(characterIndex, player, true);
}

int CheatsHiddenCharacter::GetPlayerHoverIndex(int player) const {
    return Screen() ? Screen()->GetHoverIndex(player) : -1;
}

HiddenCharacterSelection* CheatsHiddenCharacter::Screen() const { return Object().Get<HiddenCharacterSelection>(); }

void CheatsHiddenCharacter::MatchingPress(HiddenCharacterData& data, int player, ButtonPress press) {
    int& matched = data.players[player - 1].matched;
    // After the last key the count equals the list's size and is no longer an index, so further
    // presses cannot unlock again.
    if (!HasIndex(data.CheatsKeys, matched)) return;
    // The wrong press is used up by the reset and not tried as a first key: for keys A then B, the
    // presses A, A, B end with nothing matched.
    if (press != data.CheatsKeys[matched]) return EnableThisCheats(data, player, false);
    if (++matched == Count(data.CheatsKeys)) DoUnlockCharacter(player, data.UnlockHiddenCharacterIndex);
}

void CheatsHiddenCharacter::EnableThisCheats(HiddenCharacterData& data, int player, bool turnOn) const {
    bool& isEnabled = data.players[player - 1].isEnabled;
    if (turnOn) {
        isEnabled = true;
        return;
    }
    data.ResetPressList(player);
    if (!Screen() || GetPlayerHoverIndex(player) != Screen()->CheatsHoverIndex()) isEnabled = false;
}
