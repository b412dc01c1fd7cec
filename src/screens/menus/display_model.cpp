/*
 * Makes a copy of a character's prefab ready for a menu. The effects named by the character are
 * switched off first, then its menu parts are switched on, and last the idle clip of its first
 * move set starts, through ClipPlayer for the Legacy animation type and through Animator
 * otherwise. Without a prefab the result is null; without an idle clip the model is returned with
 * no clip started.
 */
#include "screens/menus/display_model.h"

#include "fighters/character_info.h"
#include "moves/animation/dynamic_bone.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/scene/instantiate.h"

namespace {

// The root is tested too. A match ends the descent, since switching an object off takes its
// children out of view with it.
void HideByName(SceneObject& object, const std::vector<std::string>& names) {
    if (HasItem(names, object.name)) return object.SetActive(false);
    for (SceneObject* child : object.Children()) HideByName(*child, names);
}

void ShowMenuParts(const SceneObject& model, const CharacterModelUIDisplayInfo& display) {
    if (!display.hasSpecialDisplayItem) return;
    for (const std::string& path : display.specialDisplayObjPath) {
        if (SceneObject* part = model.FindChild(path)) {
            part->SetActive(true);
        } else {
            Log::Info("Path NotFound Please Check!");
        }
    }
}

void PlayWithAnimator(SceneObject& model, const Ref<AnimationClip>& clip, bool applyRootMotion) {
    constexpr char Slot[] = "State2";
    Animator* animator = model.GetOrAdd<Animator>();
    animator->SetController(Content::LoadResource<AnimatorController>("MC_Controller"));
    // The clip goes into the slot that is played below, so one controller serves whichever
    // character is shown.
    animator->SetOverride(Slot, clip);
    animator->state.applyRootMotion = applyRootMotion;
    animator->Play(Slot);
}

void PlayWithClipPlayer(SceneObject& model, const Ref<AnimationClip>& clip) {
    ClipPlayer* player = model.GetOrAdd<ClipPlayer>();
    player->SetEnabled(true);
    player->Play(player->AddClip(clip, "Idle", 1, WrapMode::Loop));
    player->Sample();
    DynamicBone::ObjDynamicBoneInit(model);
    DynamicBone::ObjAniPlay(model, clip->name);
}

Ref<AnimationClip> IdleClip(const CharacterInfo& character) {
    // Entries after the first are not looked at, and an empty list is ruled out before front() is
    // called.
    const bool hasBasicMoves = !character.moves.empty() && character.moves.front().basicMoves;
    return hasBasicMoves ? character.moves.front().basicMoves->idle.clip1 : nullptr;
}

}  // namespace

SceneObject* CreateDisplayModel(const CharacterInfo& character) {
    SceneObject* model = Instantiate(character.characterPrefab.Get());
    if (!model) return nullptr;
    if (character.DoHideParticleExceptBattle) HideByName(*model, character.HideParticleName);
    ShowMenuParts(*model, character.uiDisplayInfo);

    const Ref<AnimationClip> idle = IdleClip(character);
    if (!idle) return model;
    if (character.animationType == AnimationType::Legacy) {
        PlayWithClipPlayer(*model, idle);
    } else {
        PlayWithAnimator(*model, idle, character.applyRootMotion);
    }
    return model;
}
