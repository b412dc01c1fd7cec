/*
 * One call enters the effect classes in the type table, pairing each with the string that content
 * uses for it. The strings are a contract with stored content, so a class can be renamed freely as
 * long as its string stays.
 */
#include "stage/effects/types.h"

#include "platform/content/type_table.h"
#include "stage/effects/attachments.h"
#include "stage/effects/freezing.h"
#include "stage/effects/ghost_shadow.h"
#include "stage/effects/ko_effect_controller.h"
#include "stage/effects/lifetimes.h"

void RegisterEffectTypes(TypeTable& types) {
    types.AddComponent<KoEffectController>("KoEffectController");
    types.AddComponent<GhostShadow>("GhostShadow");

    types.AddComponent<EffectFollowBone>("EffectFollowBone");
    types.AddComponent<WeaponSwapper>("WeaponSwapper");
    types.AddComponent<FakeShadow>("FakeShadow");
    types.AddComponent<SprayTrigger>("SprayTrigger");
    // SwitchBool is registered as an asset, unlike its neighbours, which are components attached
    // to objects.
    types.AddAsset<SwitchBool>("SwitchBool");

    types.AddComponent<FreezeAnimation>("FreezeAnimation");
    types.AddComponent<FreezeParticle>("FreezeParticle");
    types.AddComponent<FreezeTrail>("FreezeTrail");

    types.AddComponent<DestoryOnDone>("DestoryOnDone");
    types.AddComponent<StopParticleDelay>("StopParticleDelay");
    types.AddComponent<FTME01_DeadTime>("FTME01_DeadTime");
    // The class adds nothing to FTME01_DeadTime, but content that uses this name needs its own
    // entry.
    types.AddComponent<FTME02_DeadTime>("FTME02_DeadTime");
    types.AddComponent<FTME02_MeshFadeOut>("FTME02_MeshFadeOut");
    types.AddComponent<DissolvingController>("DissolvingController");
}
