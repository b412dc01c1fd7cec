#include "input/cheats_hidden_character.h"

#include "platform/base/lists.h"
#include "platform/scene/scene_object.h"

namespace {

bool IsPlayer(int player) { return player == 1 || player == 2; }

}  // namespace

void CheatsHiddenCharacter::MatchCheatsKeys(int player, ButtonPress press) {
    if (!IsPlayer(player)) return;
    for (HiddenCharacterData& data : HiddenCharacterDatas) {
        HiddenCharacterData::Progress& progress = data.players[player - 1];
        if (!progress.isEnabled || !HasIndex(data.CheatsKeys, progress.matched)) continue;
        if (press != data.CheatsKeys[progress.matched]) {
            Restart(progress, player);
        } else if (++progress.matched == Count(data.CheatsKeys)) {
            DoUnlockCharacter(player, data.UnlockHiddenCharacterIndex);
        }
    }
}

void CheatsHiddenCharacter::EnableCheats(int player, bool turnOn) {
    if (!IsPlayer(player)) return;
    for (HiddenCharacterData& data : HiddenCharacterDatas) {
        if (turnOn) {
            data.players[player - 1].isEnabled = true;
        } else {
            Restart(data.players[player - 1], player);
        }
    }
}

void CheatsHiddenCharacter::ResetCheatsInput(int player) {
    if (!IsPlayer(player)) return;
    for (HiddenCharacterData& data : HiddenCharacterDatas) data.players[player - 1].matched = 0;
}

void CheatsHiddenCharacter::DoUnlockCharacter(int player, int characterIndex) {
    if (Screen()) Screen()->TrySelectCharacter(characterIndex, player, true);
}

int CheatsHiddenCharacter::GetPlayerHoverIndex(int player) const {
    return Screen() ? Screen()->GetHoverIndex(player) : -1;
}

HiddenCharacterSelection* CheatsHiddenCharacter::Screen() const { return Object().Get<HiddenCharacterSelection>(); }

void CheatsHiddenCharacter::Restart(HiddenCharacterData::Progress& progress, int player) const {
    progress.matched = 0;
    if (!Screen() || GetPlayerHoverIndex(player) != Screen()->CheatsHoverIndex()) progress.isEnabled = false;
}
