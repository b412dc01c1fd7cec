/// A fight between two Aldrens, with ways to play altered copies of his moves.
#pragma once

#include "fighters/projectiles/projectile_move_script.h"
#include "platform/content/content.h"
#include "support/fight_fixture.h"

class MoveTest : public FightTest {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override { Start({.p2 = 0}); }

    static Ref<MoveInfo> CopyOf(const std::string& name) {
        return MoveSetScript::InstantiateMove(Content::Load<MoveInfo>("characters/aldren/moves/" + name));
    }

    /// Makes the move the first that the player's input is tested against. It plays the clip of its asset name.
    static void Teach(int player, const Ref<MoveInfo>& move) {
        std::vector<Ref<MoveInfo>>& moves = Fighter(player).MoveSet().moves;
        moves.insert(moves.begin(), move);
    }

    /// Throws an altered fireball, and runs until it has left the hands.
    Handle<ProjectileMoveScript> Shoot(
        int player, const std::function<void(Projectile&)>& alter = [](Projectile&) {}) {
        const Ref<MoveInfo> move = CopyOf("Fireball");
        alter(move->projectiles.front());
        move->projectiles.front().castingFrame = 1;
        move->totalFrames = 2;
        Fighter(player).CastMove(move, true);
        Step();
        return Fighter(player).projectiles.back();
    }

    static bool IsGone(const Handle<ProjectileMoveScript>& projectile) {
        return !projectile || projectile->state.isRetired;
    }
    static int& Uses(int player) { return Fighter(player).state.DynamicCountSet.at("Projectile").CurrentCount; }
};
