/*
 * Enters the fighter asset and component types in the type table, each under a name given as text,
 * so renaming a C++ type does not change the name it is registered under.
 */
#include "fighters/types.h"

#include "fighters/ai/ai_info.h"
#include "fighters/animation/animation_events.h"
#include "fighters/change_obj_layer_on_intro.h"
#include "fighters/character_info.h"
#include "fighters/effects/auto_rotate.h"
#include "fighters/effects/effect_mirror_controller.h"
#include "fighters/effects/item_enable.h"
#include "fighters/fighter_answers.h"
#include "fighters/head_look_script.h"
#include "fighters/hit_boxes_script.h"
#include "moves/move_info.h"
#include "platform/content/type_table.h"
#include "platform/render/material.h"

void RegisterFighterTypes(TypeTable& types) {
    types.AddAsset<CharacterInfo>("CharacterInfo");
    types.AddComponent<HitBoxesScript>("HitBoxesScript");
    types.AddComponent<HeadLookScript>("HeadLookScript");
    types.AddComponent<ChangeObjLayerOnIntro>("ChangeObjLayerOnIntro");
    types.AddComponent<AnimationEventReference>("AnimationEventReference");
    // Installed in the same call, so whoever registers the fighter types gets these answers as
    // well and needs no second setup step.
    Kordo::InstallFighterAnswers();

    types.AddComponent<EffectMirrorController>("EffectMirrorController");
    types.AddComponent<Dirty3DRotation>("Dirty3DRotation");
    types.AddComponent<ItemEnable>("ItemEnable");
    types.AddComponent<AutoRotate>("AutoRotate");
}
