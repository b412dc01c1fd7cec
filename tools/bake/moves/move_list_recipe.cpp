/*
 * Splits one list of moves into a MoveInfo asset per move and one CharacterInfo whose move sets
 * refer to them. BakeMoveList checks the field and stance names, emits the moves and then builds a
 * set for each stance. Moves are tied together by id text alone, so ReferenceTo and the Emit call
 * must form ids in the same way. The helpers change copies, because the job's source is read again
 * for each group and stance.
 */
#include "bake/moves/move_list_recipe.h"

#include <algorithm>

#include "platform/content/reflection.h"

namespace bake {
namespace {

constexpr char GroupMark = '@';

using reflection::ItemsOf;

// Move Fireball of the job "characters/aldren/moves" becomes "characters/aldren/moves/Fireball".
// The reference takes over the file and line of the move it names.
Node ReferenceTo(const Job& job, const Node& move) {
    Node reference = Node::Scalar(job.id + "/" + move.key);
    reference.file = move.file;
    reference.line = move.line;
    return reference;
}

/// A linked move without buttons would follow by itself, so groups leave those out.
Node ExpandGroups(const Job& job, const Node& linkableMoves) {
    Node expanded = Node::List();
    for (const Node& entry : ItemsOf(linkableMoves)) {
        if (!entry.text.starts_with(GroupMark)) {
            expanded.Append(entry);
            continue;
        }
        // The group's moves take the place of its entry, in the order of the move list. A group
        // that matches nothing adds nothing.
        for (const Node& move : job.source["moves"].items) {
            const bool hasButtons = !ItemsOf(move["buttonExecution"]).empty();
            if (hasButtons && GroupMark + move["group"].text == entry.text) expanded.Append(ReferenceTo(job, move));
        }
    }
    return expanded;
}

// `group` and `stances` serve only the baking and are taken out of the asset. `frameLinks` is
// written in any case, as an empty list if the move has no links.
Node MoveFields(const Job& job, Node move) {
    move.Take("group");
    move.Take("stances");
    Node links = Node::List();
    for (Node link : ItemsOf(move["frameLinks"])) {
        link.Set("linkableMoves", ExpandGroups(job, link["linkableMoves"]));
        links.Append(std::move(link));
    }
    move.Set("frameLinks", std::move(links));
    return move;
}

bool IsAttackOf(const Node& move, const std::string& stance) {
    const std::span<const Node> stances = ItemsOf(move["stances"]);
    const auto isStance = [&](const Node& entry) { return entry.text == stance; };
    // any_of is false for an empty list, so a move without stances needs its own test to belong to
    // all of them.
    return move["group"].text != "Cinematic" &&
           (stances.empty() || std::any_of(stances.begin(), stances.end(), isStance));
}

Node MoveSet(const Job& job, Node stance) {
    Node attacks = Node::List();
    for (const Node& move : job.source["moves"].items) {
        if (IsAttackOf(move, stance.key)) attacks.Append(ReferenceTo(job, move));
    }
    // The key is the stance's name and has to be stored before it is cleared below. It is cleared
    // because the set becomes an item of a list, not a member of a map.
    stance.Set("combatStance", stance.key);
    stance.Set("attackMoves", std::move(attacks));
    stance.key.clear();
    return stance;
}

void CheckKeys(Job& job) {
    for (const Node& member : job.source.items) {
        if (member.key != "moves" && member.key != "stances") job.reader.Fail(member, "unknown field");
    }
    for (const Node& move : job.source["moves"].items) {
        for (const Node& stance : ItemsOf(move["stances"])) {
            if (!job.source["stances"].Find(stance.text)) job.reader.Fail(stance, "the fighter has no such stance");
        }
    }
}

}  // namespace

void BakeMoveList(Job& job) {
    CheckKeys(job);
    for (const Node& move : job.source["moves"].items)
        job.Emit(job.id + "/" + move.key, "MoveInfo", MoveFields(job, move));

    Node moveSets = Node::List();
    for (const Node& stance : job.source["stances"].items) moveSets.Append(MoveSet(job, stance));
    Node character = Node::Map();
    character.Set("moves", std::move(moveSets));
    job.Emit(job.id, "CharacterInfo", std::move(character));
}

}  // namespace bake
