#include "core/add_ons.h"

#include "fighters/ai/random_ai.h"
#include "fighters/ai/rule_based_ai.h"
#include "platform/scene/scene_object.h"

namespace Kordo {
namespace {

template <class T>
Component* AddTo(SceneObject& object) {
    return object.Add<T>();
}

constexpr AddOnClass InstalledClasses[] = {
    {"Keyvane"},
    {"RuleBasedAI", AddTo<RuleBasedAI>},
    {"RandomAI", AddTo<RandomAI>},
};

}  // namespace

const AddOnClass* SearchClass(std::string_view theClass) {
    for (const AddOnClass& installed : InstalledClasses) {
        if (installed.name == theClass) return &installed;
    }
    return nullptr;
}

void DetectAddOns() {
    isKeyvaneInstalled = IsInstalled("Keyvane");
    isAiAddonInstalled = IsInstalled("RuleBasedAI");
    isNetworkAddonInstalled = true;
    isControlFreak1Installed = IsInstalled("TouchController");
    isControlFreak2Installed = IsInstalled("ControlFreak2.KordoBridge");
    isControlFreakInstalled = isControlFreak1Installed || isControlFreak2Installed;
}

}  // namespace Kordo
