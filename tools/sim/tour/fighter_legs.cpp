// Every fighter: both skins idling, then each special, super and rage move at the moment when it strikes.
#include <algorithm>

#include "core/battle_flow.h"
#include "core/config.h"
#include "fighters/controls_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"
#include "platform/base/strings.h"
#include "sim/tour/legs.h"

namespace {

// The position is the game's own index: LaunchFight passes it on as debug.p1 and debug.p2, and the
// constants Ilmara and Mirelle below count from 0 in this order. ShowFighter checks each name
// against the game's.
constexpr const char* Roster[] = {"Aldren", "Boruun", "Kaxos", "Vethra", "Haldrik", "Mirelle",
                                  "Oriwen", "Pradan", "Kethu", "Ilmara", "Boss"};
constexpr float IdleSpacing = 3.5f;
/// Far enough apart that a strike is seen whole, without a spark over it.
constexpr float MoveSpacing = 5.5f;
/// Lets a projectile get clear of the hands.
constexpr int FlightFrames = 5;
constexpr int RiseFrames = 12;

// One Stand or Crouch entry is enough to make it a ground move, even beside other states. An empty
// list sets no condition and counts as ground too.
bool IsAirMove(const MoveInfo& move) {
    const auto& states = move.selfConditions.possibleMoveStates;
    return !states.empty() && std::none_of(states.begin(), states.end(), [](const PossibleMoveStates& entry) {
        return entry.possibleState == PossibleStates::Stand || entry.possibleState == PossibleStates::Crouch;
    });
}

// Plain attacks drop out because they have no sequence, gauge cost or rage trigger. A sequence
// equal to its execution, such as forward and then forward again, is taken for a dash and drops
// out as well.
bool IsShowpiece(const MoveInfo& move) {
    const bool hasMotion = !move.buttonSequence.empty() || move.gaugeUsage > 0 || move.TriggerOnRage;
    const bool isDash = move.buttonSequence == move.buttonExecution;
    return hasMotion && !isDash && !move.buttonExecution.empty();
}

// Later lines win over earlier ones: a hit over a projectile, and a projectile over the start-up.
// A start-up of 8 gives frame 9, a projectile cast at 12 gives 17, and a first hit active from 10
// gives 12.
int ShowFrame(const MoveInfo& move) {
    int frame = move.startUpFrames + 1;
    if (!move.projectiles.empty()) frame = move.projectiles.front().castingFrame + FlightFrames;
    if (!move.hits.empty()) frame = move.hits.front().activeFramesBegin + 2;
    // The wait in ShowMove needs a frame that the move still reaches: 24 in a move of 20 frames
    // becomes 19.
    return std::min(frame, move.totalFrames - 1);
}

void ShowMove(Tour& tour, GameDriver& game, const Ref<MoveInfo>& move, const std::string& picture) {
    ControlsScript& fighter = *Kordo::p1ControlsScript;
    // SettleFighters has emptied the rage just before, so it is filled again before the rage mode
    // starts.
    if (move->TriggerOnRage) {
        fighter.RefillRage();
        fighter.StartRageMode();
    }
    // The jump comes before the cast, so that the fighter is already off the ground when the move
    // begins.
    if (IsAirMove(*move)) {
        fighter.Physics().Jump();
        game.RunFrames(RiseFrames);
    }
    fighter.CastMove(move, true);
    const Ref<MoveInfo> running = fighter.state.currentMove;
    // The wait also ends when the move is cut off or replaced, and the picture is then taken all
    // the same.
    game.RunUntil(
        [&] { return fighter.state.currentMove != running || running->state.currentFrame >= ShowFrame(*move); });
    tour.Shoot(picture);
}

void ShowFighter(Tour& tour, int index) {
    const std::string name = ToLower(Roster[index]);
    // The same fighter on both sides puts both skins into the one idle picture.
    GameDriver* launched = LaunchFight(tour, index, index);
    if (!launched) return;
    GameDriver& game = *launched;
    ControlsScript& fighter = *Kordo::p1ControlsScript;
    tour.Expect(fighter.myInfo->characterName == Roster[index], "the tour's roster is the game's");
    SettleFighters(game, IdleSpacing);
    tour.Shoot(fmt::format("fighter-{}-idle", name));

    std::vector<Ref<MoveInfo>> shown;
    for (const MoveSetData& stance : fighter.myInfo->moves) {
        for (const Ref<MoveInfo>& move : stance.attackMoves) {
            // Stances can share a move. It is shown once, in the first stance that lists it.
            if (!IsShowpiece(*move) || std::count(shown.begin(), shown.end(), move) > 0) continue;
            shown.push_back(move);
            fighter.MoveSet().ChangeMoveStances(stance.combatStance);
            SettleFighters(game, MoveSpacing);
            ShowMove(tour, game, move, fmt::format("fighter-{}-{}", name, move->name));
            // The next turn changes the stance before it settles the fighters, so this move has to
            // run out here first.
            SettleFighters(game, MoveSpacing);
        }
    }
}

constexpr int Ilmara = 9;
/// Two pictures this far apart show what moves between them.
constexpr int FramesApart = 3;

void ShootTwice(Tour& tour, GameDriver& game, const std::string& picture) {
    tour.Shoot(picture + "-a");
    game.RunFrames(FramesApart);
    tour.Shoot(picture + "-b");
}

/// Cloth that swings: a skirt as its fighter walks on, stops, crouches, stands up again and kicks.
void ShowCloth(Tour& tour, int index) {
    GameDriver* launched = LaunchFight(tour, index, index);
    if (!launched) return;
    GameDriver& game = *launched;
    const std::string name = "motion-cloth-" + ToLower(Roster[index]);
    SettleFighters(game, MoveSpacing);
    GameDriver::Hold(KeyCode::D);
    game.RunFrames(40);
    ShootTwice(tour, game, name + "-walk");
    GameDriver::Release(KeyCode::D);
    // A short wait next to the 40 frames of the held key: the picture belongs to the moment just
    // after the release.
    game.RunFrames(5);
    tour.Shoot(name + "-stop");
    GameDriver::Hold(KeyCode::S);
    game.RunFrames(40);
    ShootTwice(tour, game, name + "-crouch");
    GameDriver::Release(KeyCode::S);
    game.RunFrames(4);
    tour.Shoot(name + "-rise");
    // The walk has carried player 1 away from the starting place, so both are set apart again
    // before the kick.
    SettleFighters(game, MoveSpacing);
    game.Press(KeyCode::Y);
    game.RunFrames(10);
    ShootTwice(tour, game, name + "-strike");
}

constexpr int Mirelle = 5;
/// Degrees by which player 1's fighter turns from the side to the camera; player 2's turns the other way.
constexpr float FacingTheCamera = 90;
/// Close enough for the camera to come near.
constexpr float CloseSpacing = 1.6f;

/// A long gown over legs that bend: standing and crouching, turned to the camera, in both colours.
void ShowGownFromTheFront(Tour& tour) {
    GameDriver* launched = LaunchFight(tour, Mirelle, Mirelle);
    if (!launched) return;
    GameDriver& game = *launched;
    SettleFighters(game, CloseSpacing);
    // The turn is added to the rotation that the model has at that moment. No frames are run here
    // between the turn and the picture, which would give the game a chance to pose the model anew.
    const auto shootTurned = [&](const std::string& picture) {
        for (const int player : {1, 2}) {
            SceneObject& model = *Kordo::GetControlsScript(player)->character;
            const float turn = player == 1 ? FacingTheCamera : -FacingTheCamera;
            model.SetLocalRotation(model.LocalRotation() * Quaternion(Vector3(0, glm::radians(turn), 0)));
        }
        tour.Shoot(picture);
    };
    shootTurned("gown-mirelle-front-stand");
    // S makes player 1 crouch and DownArrow player 2. Both stay held until the picture is taken.
    for (const KeyCode down : {KeyCode::S, KeyCode::DownArrow}) GameDriver::Hold(down);
    game.RunFrames(40);
    shootTurned("gown-mirelle-front-crouch");
    for (const KeyCode down : {KeyCode::S, KeyCode::DownArrow}) GameDriver::Release(down);
}

/// The bowstring as the arrow is drawn, held and loosed.
void ShowBowstring(Tour& tour) {
    GameDriver* launched = LaunchFight(tour, Ilmara, Ilmara);
    if (!launched) return;
    GameDriver& game = *launched;
    ControlsScript& fighter = *Kordo::p1ControlsScript;
    SettleFighters(game, MoveSpacing);
    // Only the first stance is searched. The second picture follows 8 frames after the first, so
    // at about frame 21 when the first was taken at 13.
    for (const Ref<MoveInfo>& move : fighter.myInfo->moves.front().attackMoves) {
        if (move->name != "SwiftArrow") continue;
        fighter.CastMove(move, true);
        const Ref<MoveInfo> running = fighter.state.currentMove;
        game.RunUntil([&] { return fighter.state.currentMove != running || running->state.currentFrame >= 13; });
        tour.Shoot("motion-bow-drawn");
        game.RunFrames(8);
        tour.Shoot("motion-bow-loosed");
    }
}

}  // namespace

GameDriver* LaunchFight(Tour& tour, int p1, int p2) {
    GameDriver& game =
        tour.Launch({.settings = {"debug.start=versus", "debug.stage=1", "debug.p1Skin=0", "debug.p2Skin=1",
                                  fmt::format("debug.p1={}", p1), fmt::format("debug.p2={}", p2)}});
    // Player 1's script is tested first, as there is none until the fight is set up. A timer that
    // still stands means that the round has not begun.
    const auto isFighting = [] { return Kordo::p1ControlsScript && !Kordo::IsGameEnd && !Kordo::isPauseTimer(); };
    return tour.Expect(game.RunUntil(isFighting), "the round starts") ? &game : nullptr;
}

// Two passes, because waiting for player 2 runs frames in which player 1 could move off again.
// Only when both are free are they placed: a spacing of 5.5 puts them at -5.5 and 5.5, which is 11
// apart.
void SettleFighters(GameDriver& game, float spacing) {
    for (const int player : {1, 2}) {
        ControlsScript& fighter = *Kordo::GetControlsScript(player);
        game.RunUntil([&] { return !fighter.state.currentMove && !fighter.IsStunned(); });
        fighter.myInfo->state.currentRagePower = 0;
        fighter.SkipIntrolClear();
    }
    for (const int player : {1, 2}) {
        ControlsScript& fighter = *Kordo::GetControlsScript(player);
        fighter.Physics().ForceGrounded();
        fighter.SetTPosition({player == 1 ? -spacing : spacing, 0, 0});
        fighter.RefillLife();
    }
    // A leg with many moves would otherwise run the round out of time.
    Kordo::ResetTimer();
    game.RunSeconds(1);
}

void AddFighterLegs(TourLegList& legs) {
    for (int index = 0; index < static_cast<int>(std::size(Roster)); ++index) {
        // The index is captured by value, since the leg runs long after this loop has ended.
        legs.push_back({"fighter-" + ToLower(Roster[index]), [index](Tour& tour) { ShowFighter(tour, index); }});
    }
    for (const char* name : {"Aldren", "Vethra", "Haldrik", "Mirelle", "Kethu", "Ilmara", "Boss"}) {
        // The string_view makes the search compare letters instead of addresses; Haldrik gives 4.
        // Each name has to be in Roster, or the index would be 11, one past its last entry.
        const int index = static_cast<int>(std::find(std::begin(Roster), std::end(Roster), std::string_view(name)) -
                                           std::begin(Roster));
        legs.push_back({"motion-cloth-" + ToLower(name), [index](Tour& tour) { ShowCloth(tour, index); }});
    }
    legs.push_back({"motion-bow", ShowBowstring});
    legs.push_back({"gown-mirelle", ShowGownFromTheFront});
}
