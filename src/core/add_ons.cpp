/*
 * Keeps a list of installed classes that is searched by name, and derives the add-on flags from
 * it. DetectAddOns takes a snapshot: classes have to be added before it runs, and one added later
 * leaves the flags as they are until it runs again.
 */
#include "core/add_ons.h"

#include <deque>

namespace Kordo {
namespace {

/// A deque, so that what SearchClass gives stays valid when more are added.
std::deque<AddOnClass>& InstalledClasses() {
    // Built on the first call, so the list exists however early a class is added.
    static std::deque<AddOnClass> installed;
    return installed;
}

}  // namespace

void AddInstalledClass(AddOnClass installed) {
    // The entry holds a view of the name, so the characters must outlive the list, as those of a
    // literal do.
    if (!SearchClass(installed.name)) InstalledClasses().push_back(installed);
}

const AddOnClass* SearchClass(std::string_view theClass) {
    for (const AddOnClass& installed : InstalledClasses()) {
        if (installed.name == theClass) return &installed;
    }
    return nullptr;
}

void DetectAddOns() {
    isKeyvaneInstalled = IsInstalled("Keyvane");
    isAiAddonInstalled = IsInstalled("RuleBasedAI");
    // Set without a lookup, whatever the list holds.
    isNetworkAddonInstalled = true;
    isControlFreak1Installed = IsInstalled("TouchController");
    isControlFreak2Installed = IsInstalled("ControlFreak2.KordoBridge");
    isControlFreakInstalled = isControlFreak1Installed || isControlFreak2Installed;
}

}  // namespace Kordo
