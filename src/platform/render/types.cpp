/*
 * Enters the render assets and components in the type table, each under the string that content
 * uses for it. The strings are independent of the C++ names, so a class can be renamed while its
 * string stays.
 */
#include "platform/render/types.h"

#include "platform/content/type_table.h"
#include "platform/render/camera.h"
#include "platform/render/image_effect.h"
#include "platform/render/particle_system.h"
#include "platform/render/sky.h"
#include "platform/render/trails.h"

void RegisterRenderTypes(TypeTable& types) {
    types.AddAsset<Texture>("Texture");
    types.AddAsset<RenderTexture>("RenderTexture");
    types.AddAsset<Material>("Material");

    types.AddComponent<Camera>("Camera");
    types.AddComponent<Light>("Light");
    types.AddComponent<Sky>("Sky");
    types.AddComponent<Grayscale>("Grayscale");
    types.AddComponent<GlobalFog>("GlobalFog");
    types.AddComponent<ResolutionScaler>("ResolutionScaler");

    types.AddComponent<MeshRenderer>("MeshRenderer");
    types.AddComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    types.AddComponent<ParticleSystem>("ParticleSystem");
    // RibbonRenderer has no entry; its fields reach content through these three.
    types.AddComponent<LineRenderer>("LineRenderer");
    types.AddComponent<TrailRenderer>("TrailRenderer");
    types.AddComponent<WeaponTrail>("WeaponTrail");
}
