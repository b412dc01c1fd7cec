/*
 * Makes a copy of each wanted prefab far from the scene and has it destroyed after a while, so
 * that the cost of the first copy is paid ahead of its use in battle. PreloadBattle hands the
 * configured records to one Preloader, whose Visit overloads walk down to the prefabs and whose
 * Warm makes the copies.
 */
#include "game/battle/battle.h"

#include "core/battle_flow.h"
#include "core/config.h"
#include "fighters/character_info.h"
#include "moves/move_info.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/render/graphics.h"
#include "platform/scene/instantiate.h"

namespace Kordo::Driver {
namespace {

constexpr Vector3 OutOfSight{-999, -999, 0};

class Preloader {
public:
    explicit Preloader(float lifetime) : lifetime(lifetime) {}

    // The record's type picks the Visit overload, so a new kind of record needs only an overload
    // of its own. A null record is passed over.
    template <class Record>
    void Preload(bool isWanted, const Record* record, std::string_view label) {
        if (!isWanted) return;
        if (record) Visit(*record);
        if (config->debugOptions.preloadedObjects) Log::Info("{} Loaded", label);
    }

private:
    void Warm(const SceneObject* original) {
        // Optional prefabs may be null, which spares the Visit overloads a check. An effect shared
        // by several moves, or by two equal characters, is copied once.
        if (!original || HasItem(memoryDump, original)) return;
        memoryDump.push_back(original);
        if (config->debugOptions.preloadedObjects) Log::Info("{} preloaded", original->name);
        // The timed destruction is what removes the copies, as nothing here keeps a handle to
        // them.
        Instantiate(original, OutOfSight, original->LocalRotation())->DestroyAfter(lifetime);
    }

    void Visit(const StageOptions& stage) { Warm(stage.prefab); }

    void Visit(const HitOptions& options) {
        for (const HitStrengh strength : EnumValues<HitStrengh>()) Warm(options.ByStrength(strength).hitParticle);
    }

    void Visit(const CharacterInfo& character) {
        Warm(character.characterPrefab);
        for (const RageParticleEffect& effect : character.rageParticleEffect) Warm(effect.prefab);
        for (const MoveSetData& moveSet : character.moves) {
            for (const Ref<MoveInfo>& move : moveSet.attackMoves) {
                if (move) Visit(*move);
            }
        }
    }

    void Visit(const MoveInfo& move) {
        for (const MoveParticleEffect& effect : move.particleEffects) Warm(effect.particleEffect.prefab);
        for (const Projectile& projectile : move.projectiles) {
            Warm(projectile.projectilePrefab);
            Warm(projectile.impactPrefab);
            Warm(projectile.ImpactPrefabOnBlock);
            Warm(projectile.ImpactPrefabOnProjectile);
            Warm(projectile.ImpactPrefabOnGround);
        }
    }

    const float lifetime;
    // Prefabs already copied, not owned. The list goes with the Preloader, so another
    // PreloadBattle copies everything again.
    std::vector<const SceneObject*> memoryDump;
};

}  // namespace

void PreloadBattle(float warmTimer) {
    // One Preloader serves all the records, since the check for duplicates reaches only as far as
    // its list.
    Preloader preloader(warmTimer);
    preloader.Preload(config->preloadHitEffects, &config->hitOptions, "Hit Effects");
    preloader.Preload(config->preloadStage, config->selectedStage.get(), "Stage");
    preloader.Preload(config->preloadCharacter1, config->player1Character.get(), "Character 1");
    preloader.Preload(config->preloadCharacter2, config->player2Character.get(), "Character 2");
    if (config->warmAllShaders) Graphics::WarmUpShaders();
}

}  // namespace Kordo::Driver
