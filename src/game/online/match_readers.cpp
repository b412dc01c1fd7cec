/*
 * Reads the match messages off the wire and applies them to the room and to whichever screen is
 * open. Each reader takes its fields in wire order, then asks IsSound, and only then changes
 * anything, so a short or invalid message leaves the room as it was. The sender is not in the
 * payload but in SendPlayerNum and SendActorID. Fighters mostly have their open screen updated,
 * while a spectator is led after them: out of the lobby, back to the selections, or straight into
 * a repeated battle.
 */
#include "game/online/match_readers.h"

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/scene_commands.h"
#include "core/sound.h"
#include "fighters/character_info.h"
#include "netcode/flux_capacitor.h"
#include "netcode/protocol/message_readers.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/disconnect_handling.h"
#include "online/lobby_access.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "screens/battle/leaving.h"
#include "screens/battle/versus_mode_after_battle_screen.h"
#include "screens/selection/custom_stage_selection_screen.h"
#include "screens/selection/default_character_selection_screen.h"
#include "stage/script/stage_controller.h"

namespace SendRevMessage {
namespace {

/// A choice of none, which is -1, as a byte.
constexpr int NoneByte = 255;
/// Each side has a colour of its own even when the character has no skins.
constexpr int MinColorCount = 2;

/// A fighter's choice; -1 in any field is none.
struct CharacterChoice {
    int character = -1;
    int color = -1;
    int stance = -1;
};

NetworkMgr& Room() { return NetworkMgr::Ins(); }
FluxCapacitor& Loop() { return *Kordo::fluxCapacitor; }

bool IsInformedSpectator() { return !Room().IsFighter() && Room().IsGetStageInfo; }

// Reads one byte as an index into a table of count entries. With count 12, byte 11 gives 11, byte
// 255 gives -1 for none, and byte 12 fails the reader and gives -1 as well. Callers therefore need
// IsSound to tell none from a failure.
int ReadIndex(WireReader& reader, int count) {
    const int index = reader.U8();
    if (index == NoneByte) return -1;
    if (index < count) return index;
    reader.Fail();
    return -1;
}

/// These fail the reader for what the configuration lacks.
CharacterChoice ReadCharacterChoice(WireReader& reader) {
    const std::vector<Ref<CharacterInfo>>& characters = Kordo::config->characters;
    CharacterChoice choice;
    choice.character = ReadIndex(reader, Count(characters));
    // A failed read has given -1 too, so the table is not indexed with a bad value.
    const CharacterInfo* character = choice.character < 0 ? nullptr : characters[choice.character].get();
    const int skinCount = character ? Count(character->customSkin.CharacherSkins) : 0;
    // No character or no skins still allows colours 0 and 1, since the larger of 0 and 2 counts;
    // five skins allow 0 to 4.
    choice.color = ReadIndex(reader, std::max(skinCount, MinColorCount));
    choice.stance = ReadIndex(reader, Count(TableOf(CombatStances()).Members()));
    return choice;
}

int ReadStageIndex(WireReader& reader) { return ReadIndex(reader, Count(Kordo::config->stages)); }

// The slot is used as an index without a check, so it has to be that of a fighter.
void StoreCharacterChoice(int slot, const CharacterChoice& choice) {
    NetworkMgr& room = NetworkMgr::Ins();
    room.PlayerCharacterIndex[slot] = choice.character;
    room.PlayerColorSelect[slot] = choice.color;
    room.PlayerSelectStance[slot] = choice.stance;
}

/// Other characters or another stage have to be loaded, so the way leads through the selections as it did at first.
void FollowFightersToNewChoices() {
    StageController::Instance().Clear();
    Kordo::StopSounds();
    Loop().RestartOutsideFightPhases();
    Kordo::LeaveBattleForCharacterSelection();
}

void FollowFightersToBattle() {
    if (NetworkScreen* lobby = ActiveLobby()) {
        // StageInfo can arrive again while the spectator is already choosing or loading; starting
        // a second time would disturb that.
        if (!Kordo::IsInMenuScene() || DefaultCharacterSelectionScreen::Ins || IsLoadingBattle()) return;
        NetworkScreen::PlaySelectAudio();
        // Silent for now; MuteLateSpectator decides anew when the manager of the next scene
        // starts.
        Room().IsMute = true;
        lobby->SetCharacterSelect();
    } else if (Kordo::isConnected() && !Kordo::IsInMenuScene()) {
        // The fighters went back to the selections, so repeating the battle with what is loaded
        // would show the wrong match.
        if (Room().MainNowNetPlayerState == NetPlayerState::StageSelection) return FollowFightersToNewChoices();
        Kordo::RepeatBattle();
    }
}

}  // namespace

void _RevCharacterSelect(WireReader& reader) {
    const CharacterChoice choice = ReadCharacterChoice(reader);
    if (!reader.IsSound()) return;
    StoreCharacterChoice(SendPlayerNum, choice);
    if (DefaultCharacterSelectionScreen::Ins) DefaultCharacterSelectionScreen::Ins->RevCharacterSelect();
}

void _RevStageDirect(WireReader& reader) {
    const bool isNext = reader.U8() != 0;
    CustomStageSelectionScreen* screen = CustomStageSelectionScreen::Ins;
    // Tested after the read, as a screen may well be closed when the message arrives.
    if (!reader.IsSound() || !screen || !Kordo::fluxCapacitor->IsNetworkGame()) return;
    if (isNext) {
        screen->DoNextStage();
    } else {
        screen->DoPreviousStage();
    }
}

void _RevStageSelect(WireReader& reader) {
    const int seed = reader.I32();
    const int stage = ReadStageIndex(reader);
    if (!reader.IsSound() || !Kordo::fluxCapacitor->IsNetworkGame()) return;
    NetworkMgr::Ins().SelectStageRandomSeed = seed;
    NetworkMgr::Ins().SelectStageIndex = stage;
    // Both sides seed from the same number, so their later random picks can agree. A negative seed
    // is sign-extended by the cast, alike on each machine.
    Random::Shared().Seed(static_cast<std::uint64_t>(seed));
    if (CustomStageSelectionScreen::Ins) CustomStageSelectionScreen::Ins->OnStageSelectionAllowed(stage);
}

void _RevAfterBattleSelect(WireReader& reader) {
    using Screen = VersusModeAfterBattleScreen;
    const int choice = reader.U8();
    if (!reader.IsSound() || choice >= Screen::ChoiceCount) return;
    if (NetworkMgr::Ins().IsFighter()) {
        // The screen counts players from 1, the message from 0: sender 0 sets the option of player
        // 1.
        if (Screen::Ins) Screen::Ins->SetPlayerOption(choice, SendPlayerNum + 1);
        return;
    }
    if (choice != Screen::MainMenuChoice || ActiveLobby() || !NetworkMgr::Ins().IsSpectator()) return;
    if (IsLoadingBattle()) {
        // A load in progress is not broken off. The command waits in CacheCommand until
        // RunCacheCommand picks it up.
        Kordo::CacheCommand = SwitchCommand::GoToNetworkRoom;
    } else {
        Kordo::OnPlayerLeave(NetworkMsg::PlayerExit);
    }
}

void _RevStageInfo(WireReader& reader) {
    // Braces evaluate from left to right, so the first byte is surely player 1's counter;
    // arguments in parentheses would not promise that order.
    const std::array winCounters{reader.U8(), reader.U8()};
    std::array<CharacterChoice, NetworkMgr::FighterCount> choices;
    std::array<int, NetworkMgr::FighterCount> wins{};
    for (const int slot : {0, 1}) {
        choices[slot] = ReadCharacterChoice(reader);
        wins[slot] = reader.U8();
    }
    const int seed = reader.I32();
    const int stage = ReadStageIndex(reader);
    if (!reader.IsSound()) return;

    NetworkMgr& room = Room();
    // Stored before the early return below, because the stances of the next round have to reach a
    // spectator who is already following.
    for (const int slot : {0, 1}) StoreCharacterChoice(slot, choices[slot]);
    // To a spectator who follows this battle already, the message only brings the next round's stances.
    if (Loop().HasHistoryOf(SendActorID) && Kordo::isConnected() &&
        room.MainNowNetPlayerState >= NetPlayerState::LoadingBattleStart) {
        return;
    }
    Kordo::p1WinCounter = winCounters[0];
    Kordo::p2WinCounter = winCounters[1];
    room.PlayerWinNum = wins;
    room.SelectStageRandomSeed = seed;
    room.SelectStageIndex = stage;
    // Any of the three may still be -1 while the fighters are choosing. The values are kept, but
    // nobody is taken to a battle yet.
    const bool isComplete = stage >= 0 && choices[0].character >= 0 && choices[1].character >= 0;
    if (isComplete && IsInformedSpectator()) FollowFightersToBattle();
}

// A new reader needs its own line here before the dispatch can reach it.
void InstallMatchReaders() {
    using Kind = NetworkMessageType;
    InstallReader(Kind::CharacterSelect, _RevCharacterSelect);
    InstallReader(Kind::StageDirect, _RevStageDirect);
    InstallReader(Kind::StageSelect, _RevStageSelect);
    InstallReader(Kind::AfterBattleSelect, _RevAfterBattleSelect);
    InstallReader(Kind::StageInfo, _RevStageInfo);
}

}  // namespace SendRevMessage
