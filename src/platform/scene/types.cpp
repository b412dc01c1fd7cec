/*
 * Registers one component and two assets with the type table, each under its own class name.
 */
#include "platform/scene/types.h"

#include "platform/content/type_table.h"
#include "platform/scene/collider.h"
#include "platform/storage/deployment_defaults.h"

void RegisterSceneTypes(TypeTable& types) {
    types.AddComponent<BoxCollider>("BoxCollider");
    types.AddAsset<TextAsset>("TextAsset");
    types.AddAsset<DeploymentDefaults>("DeploymentDefaults");
}
