/*
 * Swaps the move sets of a character's record for those from its bundle, and back. Attach
 * remembers the shipped sets in a list shared by the whole program, and DetachAllBut restores them
 * from there.
 */
#include "game/loading/move_data.h"

#include "fighters/character_info.h"
#include "game/loading/a_bundle.h"
#include "platform/base/log.h"

namespace MoveData {
namespace {

struct Attachment {
    Ref<CharacterInfo> character;
    // What DetachAllBut puts back.
    std::vector<MoveSetData> shippedMoves;
};

std::vector<Attachment> attachments;

}  // namespace

std::string BundleOf(const CharacterInfo& character) {
    return fmt::format("{}_{}", ABundleVal::CharacterMoveName, character.characterName);
}

// Judged by the first move set alone: attached means that it has attack moves.
bool IsAttached(const CharacterInfo& character) {
    return !character.moves.empty() && !character.moves.front().attackMoves.empty();
}

void Attach(const Ref<CharacterInfo>& character, const CharacterInfo& loaded) {
    // The exchange installs the loaded sets and returns the shipped ones in one step. Attaching
    // twice would record loaded sets as shipped, so callers test IsAttached first.
    attachments.push_back({character, std::exchange(character->moves, loaded.moves)});
}

void AttachAtOnce(const Ref<CharacterInfo>& character) {
    if (!character || IsAttached(*character)) return;
    const Ref<CharacterInfo> loaded = ABundle::LoadAtOnce<CharacterInfo>(BundleOf(*character));
    if (!loaded) return Log::Error("The bundle {} cannot be loaded.", BundleOf(*character));
    Attach(character, *loaded);
}

void DetachAllBut(const CharacterInfo& player1, const CharacterInfo& player2) {
    std::erase_if(attachments, [&](const Attachment& attachment) {
        const std::string& name = attachment.character->name;
        if (name == player1.name || name == player2.name) return false;
        // Restored before the entry is erased, as it holds the saved sets.
        attachment.character->moves = attachment.shippedMoves;
        return true;
    });
}

}  // namespace MoveData
