/*
 * Turns the live fight into a tree of named nodes and flattens it to text, so that two runs can be
 * compared line by line. Take walks both fighters, the camera, the match and the round; the
 * helpers below it each build one branch. Hash condenses that text, and FirstDifference finds the
 * line where two texts part. Nothing in the fight is changed: state is read in place or edited in
 * copies. Two dumps are comparable only when taken at the same depth.
 */
#include "netcode/state_dump.h"

#include <fmt/core.h>

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/players.h"
#include "core/subsystems.h"
#include "fighters/buffs/buff_manager.h"
#include "fighters/controls_script.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"
#include "fighters/projectiles/projectile_move_script.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "netcode/rollback/camera_snapshot.h"
#include "platform/base/strings.h"
#include "platform/content/reflection.h"

namespace StateDump {
namespace {

/// What a class that gathers its own state gives at this moment.
template <class Live>
Node Gathered(const Live& live) {
    // Uses the class's own Save, so a field that Save leaves out is missing from the dump as well.
    typename Live::Snapshot snapshot;
    live.Save(snapshot);
    return Write(snapshot);
}

// A null move gives an empty node, so having no move still differs from having one.
Node MoveNode(const MoveInfo* move, Depth depth) {
    if (!move) return {};
    Node node = Gathered(*move);
    if (depth == Depth::Full) node.Set("authored", WriteFields(FieldsOf(*move)));
    return node;
}

// Lists the projectiles in the fighter's own order, so two runs that hold the same ones in a
// different order count as different.
Node ProjectilesNode(const ControlsScript& fighter, Depth depth) {
    Node list = Node::List();
    for (const ProjectileMoveScript* projectile : fighter.projectiles) {
        // Skipped entries leave no gap: with the second of three retired, the third is listed
        // second.
        if (!projectile || projectile->state.isRetired) continue;
        Node& node = list.Append(Gathered(*projectile));
        node.Set("worldPosition", Write(projectile->Object().Position()));
        node.Set("mirror", Write(projectile->mirror));
        if (depth == Depth::Full) node.Set("hit", Write(projectile->hit));
    }
    return list;
}

// Writes the position of the bone behind each hit box. A box without one adds an empty node, which
// keeps later entries at the index of their box.
Node BonesNode(const ControlsScript& fighter) {
    Node list = Node::List();
    for (const HitBox& box : fighter.HitBoxes().hitBoxes) {
        list.Append(box.position ? Write(box.position->Position()) : Node());
    }
    return list;
}

// Pairs each button with its held time, read from the controller of the player with this number.
Node InputsNode(int player) {
    Node list = Node::List();
    for (const InputReferences* input : Kordo::GetController(player)->inputReferences) {
        list.Append(Write(std::pair(input->engineRelatedButton, input->heldDown)));
    }
    return list;
}

Node CharacterNode(const CharacterInfo& character) {
    Node node = Write(character.state);
    node.Set("physics", Write(character.physics));
    node.Set("UseContinueHit", Write(character.UseContinueHit));
    node.Set("ContinueHitSpeed", Write(character.ContinueHitSpeed));
    return node;
}

// Takes the state by value, because the two edits below must not reach the live fighter.
Node ControlsNode(ControlsState state) {
    // These objects may be retired, and how long those linger is no part of the fight.
    state.rageProjectileObj.assign(state.rageProjectileObj.size(), nullptr);
    // An inactive camera object counts as none, so a run that still keeps it matches one that has
    // dropped it.
    if (state.emulatedCam && !state.emulatedCam->IsActiveSelf()) state.emulatedCam = nullptr;
    return Write(state);
}

// Gathers everything that belongs to one fighter under fixed names, which become part of the path
// in each line.
Node FighterNode(const ControlsScript& fighter, Depth depth) {
    const ControlsState& state = fighter.state;
    Node node;
    node.Set("character", CharacterNode(*fighter.myInfo));
    node.Set("controls", ControlsNode(state));
    node.Set("inputs", InputsNode(fighter.playerNum));
    node.Set("currentMove", MoveNode(state.currentMove.get(), depth));
    // Stored and temporary moves stay at State even in a full dump; authored fields are added just
    // for the running move.
    node.Set("storedMove", MoveNode(state.storedMove.get(), Depth::State));
    node.Set("tempMoveInfo", MoveNode(state.tempMoveInfo.get(), Depth::State));
    node.Set("moveSet", Gathered(fighter.MoveSet()));
    node.Set("loadedMoves", Write(fighter.MoveSet().moves));
    node.Set("physics", Write(fighter.Physics().state));
    node.Set("place", Write(PlaceRecord::Of(fighter.Object())));
    node.Set("modelPlace", Write(PlaceRecord::Of(*fighter.character)));
    node.Set("hitBoxes", Write(fighter.HitBoxes().state));
    node.Set("bones", BonesNode(fighter));
    node.Set("projectiles", ProjectilesNode(fighter, depth));
    if (BuffManager* buffs = Kordo::GetBuffManager()) {
        node.Set("buffs", Gathered(*buffs->GetBuffEffectControllerByNum(fighter.playerNum)));
    }
    return node;
}

// Returns the whole line that contains the position, without its newline. For "a: 1\nb: 2" and
// position 8, rfind finds the newline at 4, so the line starts at 5 and "b: 2" is returned. On the
// first line rfind gives npos, and adding 1 wraps that to 0. A position past a final newline gives
// "(nothing)".
std::string_view LineAround(std::string_view text, std::size_t position) {
    const std::size_t start = position == 0 ? 0 : text.rfind('\n', position - 1) + 1;
    return start < text.size() ? text.substr(start, text.find('\n', start) - start) : "(nothing)";
}

}  // namespace

std::string Take(Depth depth) {
    Node dump;
    for (const int player : {1, 2}) {
        const ControlsScript* fighter = Kordo::GetControlsScript(player);
        // Fighters that are absent or haven't started are left out; the others are keyed by their
        // object's name.
        if (fighter && fighter->FIsStart) dump.Set(fighter->Object().name, FighterNode(*fighter, depth));
    }
    if (Kordo::cameraScript) {
        RRollback_CameraScriptData camera;
        camera.Save(*Kordo::cameraScript);
        dump.Set("camera", Write(camera));
    }
    dump.Set("match", Write(Kordo::match));
    // The cast picks the RoundState part of the configuration, so the other settings stay out of
    // the dump.
    dump.Set("round", Write(static_cast<const RoundState&>(*Kordo::config)));
    dump.Set("timeScale", Write(Kordo::timeScale()));
    return dump.Flatten();
}

std::uint64_t Hash(Depth depth) { return HashBytes(Take(depth)); }

std::optional<std::string> FirstDifference(std::string_view expected, std::string_view actual) {
    if (expected == actual) return std::nullopt;
    // The form with both end iterators stops at the shorter text. If one dump is the beginning of
    // the other, the position is the shorter one's length.
    const auto differing = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end()).first;
    const auto position = static_cast<std::size_t>(differing - expected.begin());
    return fmt::format("expected {}, but found {}", LineAround(expected, position), LineAround(actual, position));
}

}  // namespace StateDump
