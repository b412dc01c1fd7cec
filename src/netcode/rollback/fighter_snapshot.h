/// One fighter in a snapshot.
#pragma once

#include "fighters/controls_script.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"
#include "fighters/projectiles/projectile_move_script.h"
#include "netcode/rollback/object_record.h"

/// What the fight reads of a fighter's body. It holds running moves by reference, and their progress by value.
class FighterBodyRecord {
public:
    void Save(const ControlsScript& fighter);
    void Restore(ControlsScript& fighter) const;

private:
    /// The running move, the stored one, the last that made contact and the opponent's that caused the stun.
    static constexpr std::size_t MoveCount = 4;
    static std::array<MoveInfo*, MoveCount> MovesOf(const ControlsState& state);

    ControlsState controls;
    CharacterInfo::State info;
    PhysicsData physicsData;
    bool UseContinueHit = false;
    float ContinueHitSpeed = 0;
    PhysicsScript::State Physics;
    MoveSetScript::Snapshot MoveSet;
    HitBoxesScript::State HitBoxes;
    std::array<MoveInfo::Snapshot, MoveCount> moves;
    PlaceRecord place;
    PlaceRecord characterPlace;
    std::vector<SwitchRecord> rageParticles;
    std::vector<int> EffectMirrorState;
};

/// The body with its held inputs, its projectiles and the props that its moves switch.
class RRollback_ControlsScriptData {
public:
    void Save(const ControlsScript& fighter);
    void Restore(ControlsScript& fighter) const;

private:
    struct HeldInput {
        ButtonPress engineRelatedButton;
        float heldDown;
    };
    struct LiveProjectile {
        Handle<ProjectileMoveScript> ProjectileObj;
        ProjectileMoveScript::Snapshot snapshot;
    };
    struct Prop {
        SwitchRecord object;
        PlaceRecord place;
    };

    void SaveProps(const ControlsScript& fighter);
    void RestoreProps() const;

    FighterBodyRecord body;
    std::vector<HeldInput> inputs;
    std::vector<LiveProjectile> Projectiles;
    std::vector<SwitchRecord> ItemEnableActive;
    std::vector<Prop> ani_referceList;
};
