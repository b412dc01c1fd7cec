/*
 * Applies a peer's phase, inputs, character and stage choices, win counts and after-battle choice
 * to NetworkMgr, the flux capacitor and whichever screen is open. SendPlayerNum serves as the slot
 * to write, so these readers depend on the dispatch having matched the sender to a role first.
 * Screens are reached through an Ins pointer that may be null; character and stage choices are
 * kept in NetworkMgr even then.
 */
#include "core/config.h"
#include "core/scene_commands.h"
#include "fighters/character_info.h"
#include "netcode/flux_capacitor.h"
#include "netcode/protocol/message_readers.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/disconnect_handling.h"
#include "online/lobby_access.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "screens/battle/versus_mode_after_battle_screen.h"
#include "screens/selection/custom_stage_selection_screen.h"
#include "screens/selection/default_character_selection_screen.h"

namespace SendRevMessage {
namespace {

/// A choice of none, which is -1, as a byte.
constexpr int NoneByte = 255;
/// Each side has a colour of its own even when the character has no skins.
constexpr int MinColorCount = 2;

// An index outside the table also gives -1, but it fails the reader, so the caller's IsSound tells
// it from a choice of none. With a count of 3, bytes 0 to 2 pass, 3 fails and 255 means none.
int ReadIndex(WireReader& reader, int count) {
    const int index = reader.U8();
    if (index == NoneByte) return -1;
    if (index < count) return index;
    reader.Fail();
    return -1;
}

}  // namespace

// The character must be read first, because its skins set the range of the colour that follows.
CharacterChoice ReadCharacterChoice(WireReader& reader) {
    const std::vector<Ref<CharacterInfo>>& characters = Kordo::config->characters;
    CharacterChoice choice;
    choice.character = ReadIndex(reader, Count(characters));
    // None and a rejected index both arrive as -1 and must not index the list. Reading goes on
    // without a character, and the caller rejects the whole choice if the reader has failed.
    const CharacterInfo* character = choice.character < 0 ? nullptr : characters[choice.character].get();
    const int skinCount = character ? Count(character->customSkin.CharacherSkins) : 0;
    // A character without skins still accepts colours 0 and 1; one with five skins accepts 0 to 4.
    choice.color = ReadIndex(reader, std::max(skinCount, MinColorCount));
    choice.stance = ReadIndex(reader, Count(TableOf(CombatStances()).Members()));
    return choice;
}

int ReadStageIndex(WireReader& reader) { return ReadIndex(reader, Count(Kordo::config->stages)); }

// The slot isn't checked here. SendPlayerNum is -1 for a stranger, so the caller must already know
// that the sender sits in a fighter's slot.
void StoreCharacterChoice(int slot, const CharacterChoice& choice) {
    NetworkMgr& room = NetworkMgr::Ins();
    room.PlayerCharacterIndex[slot] = choice.character;
    room.PlayerColorSelect[slot] = choice.color;
    room.PlayerSelectStance[slot] = choice.stance;
}

void _RevMsg(WireReader& reader) {
    const bool hasPhase = reader.U8() == 1;
    const std::optional<NetPlayerState> state = EnumFromInt<NetPlayerState>(reader.U8());
    if (!reader.IsSound() || !hasPhase || !state) return;
    FluxCapacitor& loop = *Kordo::fluxCapacitor;
    // A fighter passes the phase through SetRemotePlayerState, and so does anyone whose loop lists
    // the sender in IsGetPlayerRemoteButton. For the rest it is only recorded in the sender's
    // slot.
    if (NetworkMgr::Ins().IsFighter() || loop.IsGetPlayerRemoteButton.contains(SendActorID)) {
        loop.SetRemotePlayerState(SendPlayerNum, *state);
    } else {
        loop.MyNetPlayerState[SendPlayerNum] = *state;
    }
}

void _RevInputMsg(WireReader& reader, NetworkMessageType aKind) {
    const NetworkButtonPress buttons = GetMsgButton(reader, aKind);
    if (!reader.IsSound()) return;
    FluxCapacitor& loop = *Kordo::fluxCapacitor;
    if (NetworkMgr::Ins().IsSpectator()) {
        loop.ReceiveWatchedInput(SendPlayerNum, buttons);
    } else if (NetworkMgr::Ins().IsFighter() && loop.IsNetworkGame() && loop.IsCanReceivedInput()) {
        loop.ProcessInput(FrameInput(buttons, FrameInput::NullSelectedOption), SendPlayerNum);
    }
}

void _RevInputCount(WireReader& reader) {
    const int lead = reader.U8();
    if (reader.IsSound()) Kordo::fluxCapacitor->OpRealInputNum = static_cast<float>(lead);
}

void _RevCharacterSelect(WireReader& reader) {
    const CharacterChoice choice = ReadCharacterChoice(reader);
    if (!reader.IsSound()) return;
    // RevCharacterSelect takes no arguments, so the choice has to be in NetworkMgr before the
    // screen is told.
    StoreCharacterChoice(SendPlayerNum, choice);
    if (DefaultCharacterSelectionScreen::Ins) DefaultCharacterSelectionScreen::Ins->RevCharacterSelect();
}

void _RevStageDirect(WireReader& reader) {
    const bool isNext = reader.U8() != 0;
    CustomStageSelectionScreen* screen = CustomStageSelectionScreen::Ins;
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
    // Taking over the sender's seed lets both sides draw the same random numbers, as long as they
    // draw in the same order. A negative seed is sign-extended to 64 bits, so the other side must
    // widen it the same way.
    Random::Shared().Seed(static_cast<std::uint64_t>(seed));
    if (CustomStageSelectionScreen::Ins) CustomStageSelectionScreen::Ins->OnStageSelectionAllowed(stage);
}

void _RevSkipIntro(WireReader& reader) {
    if (reader.IsSound() && Kordo::fluxCapacitor->IsNetworkGame()) Kordo::fluxCapacitor->IsSkipIntro = true;
}

void _RevWinLoseState(WireReader& reader) {
    const auto state = static_cast<WinLoseState>(reader.U8());
    // The cast lets any byte through, so the value is tested here. Undecided has its own test
    // because it needn't lie in the run that ends at Player2.
    const bool isKnown = state <= WinLoseState::Player2 || state == WinLoseState::Undecided;
    if (reader.IsSound() && isKnown) Kordo::fluxCapacitor->RemoteWinLoseState = state;
}

void _RevPlayerWinNum(WireReader& reader) {
    // Braces evaluate from left to right, so the first byte is the win count of player 0. Function
    // arguments would not promise that order.
    const std::array wins{reader.U8(), reader.U8()};
    if (reader.IsSound()) NetworkMgr::Ins().PlayerWinNum = wins;
}

void _RevAfterBattleSelect(WireReader& reader) {
    using Screen = VersusModeAfterBattleScreen;
    const int choice = reader.U8();
    if (!reader.IsSound() || choice >= Screen::ChoiceCount) return;
    if (NetworkMgr::Ins().IsFighter()) {
        // The screen numbers players from 1: slot 0 becomes player 1.
        if (Screen::Ins) Screen::Ins->SetPlayerOption(choice, SendPlayerNum + 1);
        return;
    }
    // Someone who isn't fighting has no option to set. Only a fighter's return to the main menu
    // matters, and only to a spectator without an active lobby.
    if (choice != Screen::MainMenuChoice || ActiveLobby() || !NetworkMgr::Ins().IsSpectator()) return;
    // During loading the exit is left as a cached command instead of being carried out at once.
    if (IsLoadingBattle()) {
        Kordo::CacheCommand = SwitchCommand::GoToNetworkRoom;
    } else {
        Kordo::OnPlayerLeave(NetworkMsg::PlayerExit);
    }
}

}  // namespace SendRevMessage
