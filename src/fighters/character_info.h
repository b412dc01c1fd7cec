/// Everything that defines a character. Authored records are never changed: each fighter works on a copy.
#pragma once

#include <string>
#include <vector>

#include "core/config/ai_options.h"
#include "core/fight/fighter_states.h"
#include "core/fight/move_enums.h"
#include "fighters/character_looks.h"
#include "fighters/head_look.h"
#include "fighters/physics_data.h"
#include "moves/move_set_data.h"
#include "moves/rage_effects.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/color.h"
#include "platform/scene/template.h"

class AnimationClip;

KORDO_ENUM(Gender, Unknown, Male, Female);
/// Whether the fight's step or the drawn frame advances the animation.
KORDO_ENUM(AnimationFlow, KordoEngine, OrrinEngine);
namespace KordoConifg {
KORDO_ENUM(AnimationType, Legacy, StateMachine);
}
using KordoConifg::AnimationType;

/// A named counter that limits how often a projectile can be cast.
struct NonPublicCount {
    std::string name;
    int MaxCount = 0;

    KORDO_FIELDS(name, MaxCount)
};

class CharacterInfo : public Asset {
public:
    // Pictures and texts
    Ref<Texture> profilePictureSmall;
    Ref<Texture> profilePictureBig;
    Ref<Texture> profilePictureLock;
    Ref<Texture> SelectBigPicture;
    Ref<Texture> BattlePicture;
    Ref<Texture> MoveListPicture;
    /// Identifiers in the localized image and text tables.
    int ImageID = 0;
    int DescriptionIndex = 0;
    /// The row of the name that screens show in place of `characterName`, which stays the key of bundles, stored
    /// progress and stage effects; 0 shows `characterName`.
    int NameIndex = 0;

    // Rage
    int MaxRagePower = 0;
    /// Seconds. From 100 on, rage never runs out.
    float RageDurationTime = 0;
    bool IncreaseStrengthToAll = false;
    float RageAnimationSpeedChange = 1;
    float ContinueHitSpeed = 0;
    bool RageArmorBreaker = false;
    bool RageUnblockable = false;
    std::vector<RageParticleEffect> rageParticleEffect;
    AddMaterialOnRaged addMaterialOnRaged;
    bool particleEffectsOptions = false;
    bool addMetiralWhenRage = false;
    /// How long after the start of rage its effects appear.
    ParticleTimeType RageParticleCreateType = ParticleTimeType::Time;
    float RageParticleCreateTime = 0;
    int RageParticleCreateFrame = 0;

    // Menus
    bool DoHideParticleExceptBattle = false;
    std::vector<std::string> HideParticleName;
    MenuCharacterOffSet CharacterOffSet;
    VSscreenCharacterOffset _VSscreenCharacterOffset;
    bool UseContinueHit = false;
    ProjectilePrefabType Type = ProjectilePrefabType::General;
    CustomSkinInfo customSkin;
    CharacterModelUIDisplayInfo uiDisplayInfo;
    bool playDoneBackIdle = false;
    bool SelectAnimeLoop = false;
    float FadeCrossTime = 0;
    bool IsHiddenCharacter = false;

    // Profile
    std::string characterName;
    Gender gender = Gender::Unknown;
    std::string characterDescription;
    /// Tints player 2 in a mirror match of a character without skins.
    bool enableAlternativeColor = false;
    Color alternativeColor = Color::Clear();
    Ref<AnimationClip> selectionAnimation;
    Ref<AudioClip> selectionSound;
    Ref<AudioClip> deathSound;
    float height = 0;
    int age = 0;
    std::string bloodType;

    // Fighting
    int lifePoints = 1000;
    int maxGaugePoints = 0;
    Template<> characterPrefab;
    PhysicsData physics;
    HeadLook headLook;
    /// Seconds within which a motion, and a sequence of buttons, must go on.
    float executionTiming = 0.3f;
    float ButtonExecutionTiming = 0.3f;
    int possibleAirMoves = 1;
    float blendingTime = 0.1f;
    AnimationType animationType = AnimationType::Legacy;
    Ref<Asset> avatar;
    bool applyRootMotion = false;
    AnimationFlow animationFlow = AnimationFlow::KordoEngine;
    /// One move set for each stance.
    std::vector<MoveSetData> moves;
    std::vector<AIInstructionsSet> aiInstructionsSet;
    std::vector<NonPublicCount> nonPublicCountSet;

    /// What a fight changes on a fighter's copy. Buffs also change `physics`, `UseContinueHit` and `ContinueHitSpeed`.
    struct State {
        CombatStances currentCombatStance = CombatStances::Stance1;
        float currentLifePoints = 0;
        float currentGaugePoints = 0;
        float currentRagePower = 0;
        KORDO_STATE_FIELDS(currentCombatStance, currentLifePoints, currentGaugePoints, currentRagePower)
    } state;
    /// 1 or 2 on a fighter's copy.
    int playerNum = 0;

    KORDO_FIELDS(profilePictureSmall, profilePictureBig, profilePictureLock, SelectBigPicture, BattlePicture,
                 MoveListPicture, ImageID, DescriptionIndex, NameIndex, MaxRagePower, RageDurationTime,
                 IncreaseStrengthToAll, RageAnimationSpeedChange, ContinueHitSpeed, RageArmorBreaker, RageUnblockable,
                 rageParticleEffect, addMaterialOnRaged, particleEffectsOptions, addMetiralWhenRage,
                 RageParticleCreateType, RageParticleCreateTime, RageParticleCreateFrame, DoHideParticleExceptBattle,
                 HideParticleName, CharacterOffSet, _VSscreenCharacterOffset, UseContinueHit, Type, customSkin,
                 uiDisplayInfo, playDoneBackIdle, SelectAnimeLoop, FadeCrossTime, IsHiddenCharacter, characterName,
                 gender, characterDescription, enableAlternativeColor, alternativeColor, selectionAnimation,
                 selectionSound, deathSound, height, age, bloodType, lifePoints, maxGaugePoints, characterPrefab,
                 physics, headLook, executionTiming, ButtonExecutionTiming, possibleAirMoves, blendingTime,
                 animationType, avatar, applyRootMotion, animationFlow, moves, aiInstructionsSet, nonPublicCountSet)
};
