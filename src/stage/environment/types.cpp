/*
 * One call makes the stage's cameras, fog, moving scenery, weather and viewing tools known to the
 * type table under fixed strings. Content refers to those strings, so they must outlast any
 * renaming of the classes. A new component that content should use needs an entry here as well as
 * its class.
 */
#include "stage/environment/types.h"

#include "platform/content/type_table.h"
#include "platform/render/trails.h"
#include "stage/environment/begin_into_camera_controller.h"
#include "stage/environment/fog_effects.h"
#include "stage/environment/motion.h"
#include "stage/environment/viewer_tools.h"
#include "stage/environment/views.h"
#include "stage/environment/weather.h"

void RegisterEnvironmentTypes(TypeTable& types) {
    types.AddComponent<BeginIntoCameraController>("BeginIntoCameraController");
    types.AddComponent<CameraClone>("CameraClone");
    types.AddComponent<AzureTargetRender>("AzureTargetRender");
    types.AddComponent<PortalContentCulling>("PortalContentCulling");
    types.AddComponent<PortalMaterialControl>("PortalMaterialControl");
    types.AddComponent<SkyboxFog>("SkyboxFog");
    types.AddComponent<InterplayOfLight>("InterplayOfLight");

    types.AddComponent<Rotator>("Rotator");
    // It turns just as Rotator does, but its speed is stored in a field called AnimeSpeed, with a
    // default of 2 instead of 5, so this name cannot simply be pointed at Rotator.
    types.AddComponent<RandomModelAnime>("RandomModelAnime");
    types.AddComponent<ScrollUV>("ScrollUV");
    types.AddComponent<BillBoard>("BillBoard");
    types.AddComponent<FTME02_MeshRotate>("FTME02_MeshRotate");
    types.AddComponent<FTME02_TrailRotation>("FTME02_TrailRotation");
    // Here a method is registered beside its class. If the method is renamed, only the pointer
    // should change and the string should stay.
    types.AddOperation("FadeOut", &FTME02_TrailRotation::FadeOut);

    types.AddComponent<DisappearController>("DisappearController");
    types.AddComponent<EnvironmentWeather>("EnvironmentWeather");
    types.AddComponent<EnvironmentLighting>("EnvironmentLighting");
    types.AddComponent<AzureSkyTimeController>("AzureSkyTimeController");
    types.AddComponent<StreamSystem>("StreamSystem");
    types.AddComponent<SkyToolsScript>("SkyToolsScript");
    types.AddComponent<LightingScale>("LightingScale");

    types.AddComponent<CameraManager>("CameraManager");
    types.AddComponent<ShowRowCamera>("ShowRowCamera");
    types.AddComponent<QuitOnEscapeOrBack>("QuitOnEscapeOrBack");
    types.AddComponent<WireframeInGame>("WireframeInGame");
    types.AddComponent<FTME02_LineHitPoint>("FTME02_LineHitPoint");
}
