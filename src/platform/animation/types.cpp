/*
 * Enters the clip, controller, player and spring chain types into the type table, each under the
 * name that content uses, so changing a string breaks content that holds it.
 */
#include "platform/animation/types.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/spring_chain.h"
#include "platform/content/type_table.h"

void RegisterAnimationTypes(TypeTable& types) {
    types.AddAsset<AnimationClip>("AnimationClip");
    types.AddAsset<AnimatorController>("AnimatorController");
    types.AddComponent<ClipPlayer>("ClipPlayer");
    types.AddComponent<Animator>("Animator");
    types.AddComponent<SpringChain>("SpringChain");
}
