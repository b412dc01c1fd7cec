/*
 * Registers the AIInfo asset with the given table, and the two AI components with Kordo, each as a
 * name and a function that adds it to a scene object.
 */
#include "fighters/ai/types.h"

#include "core/add_ons.h"
#include "fighters/ai/ai_info.h"
#include "fighters/ai/random_ai.h"
#include "fighters/ai/rule_based_ai.h"
#include "moves/move_info.h"
#include "platform/content/type_table.h"
#include "platform/scene/scene_object.h"

namespace {

template <class T>
Component* AddTo(SceneObject& object) {
    return object.Add<T>();
}

}  // namespace

void RegisterAiTypes(TypeTable& types) {
    types.AddAsset<AIInfo>("AIInfo");
    Kordo::AddInstalledClass({"RuleBasedAI", AddTo<RuleBasedAI>});
    Kordo::AddInstalledClass({"RandomAI", AddTo<RandomAI>});
}
