/// The handlers of animation events, as console commands.
#pragma once

#include <string>
#include <vector>

#include "foundation/gm_tool.h"

class SceneObject;

/// Each handler gets the fighter object's name, the event's index in its move, then the event's own parameters, and
/// gives whether it acted.
class AnimationEventPool {
public:
    /// Marks a handler: its command is the two names joined.
    struct AnimationEventAttribute : GMMethodAttribute<AnimationEventPool> {
        AnimationEventAttribute(const std::string& animationName, const std::string& eventName,
                                bool (AnimationEventPool::*handler)(const CommandParameters&))
            : GMMethodAttribute{animationName + eventName, handler} {}
    };
    static std::vector<AnimationEventAttribute> Commands();

    /// Null for any name but "Player1" and "Player2".
    static SceneObject* GetPlayer(const std::string& name);

private:
    bool Test(const CommandParameters& parameters);

    /// These show the event's object "0" when the first own parameter is not 0, and hide it otherwise.
    bool SwitchWeaponForName(const CommandParameters& parameters);
    bool SwitchCrossForTag(const CommandParameters& parameters);
    /// Hides the event's object "0".
    bool DisappearCross(const CommandParameters& parameters);
    /// Shows the event's objects "0" to "2".
    bool DisplayBackCross(const CommandParameters& parameters);
    /// Swaps the event's objects "0" and "1" for "2" and "3".
    bool SwitchCross(const CommandParameters& parameters);

    // Particular props, weapons and companions, each switched in one of the ways above.
    bool IlmaraIntroEvent(const CommandParameters& p) { return SwitchCrossForTag(p); }
    bool HaldrikIntroEvent(const CommandParameters& p) { return DisappearCross(p); }
    bool QuessaEvent(const CommandParameters& p) { return DisappearCross(p); }
    bool PradanSkill01(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool VethraSuperStartL(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool VethraSuperStartExL(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool VethraSuperStartM(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool VethraSuperStartExM(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool VethraSuperStartH(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool VethraSuperStartExH(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchGrimpupStand(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchGrimpupSecondStand(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchShellpupStand(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchShellpupSecondStand(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchShellpupThirdStand(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchFenwynStand(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchNeyraStand(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchThrowStand(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchKorrinStand(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchKorrinSecondStand(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchLankpawStand(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchLankpawSecondStand(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchRavostStand(const CommandParameters& p) { return SwitchWeaponForName(p); }
    bool SwitchRavostSecondStand(const CommandParameters& p) { return SwitchWeaponForName(p); }

    /// Shakes the camera with the given density.
    bool PradanSuperStart(const CommandParameters& parameters);
    /// Turns all but the fighters and effects grey, or with 0 back to colour.
    bool GrayscaleEffect(const CommandParameters& parameters);
    /// Layers a built-in material over a mesh: takes the names of both.
    bool AddMaterialToMesh(const CommandParameters& parameters);
    /// Removes that layer again: takes the mesh's name and a delay in seconds.
    bool ReMaterialToMesh(const CommandParameters& parameters);
};
