/// The input section of the configuration.
#pragma once

#include <string>

#include "core/fight/button_press.h"
#include "platform/content/asset.h"
#include "platform/scene/template.h"

class Texture;

/// One configured input of a player. The configuration holds them as `Ref`s, and that one record is the key in every
/// table of every controller of the player.
class InputReferences {
public:
    InputType inputType = InputType::HorizontalAxis;
    /// The name under which the key-mapping layer or the devices report it.
    std::string inputButtonName;
    /// Fight state for an axis: the fighter rewrites it to the direction that is being held.
    ButtonPress engineRelatedButton = ButtonPress::Foward;
    std::string joystickAxisName, joystickAxisName_Cross;

    /// Names and default keys for the key-mapping layer, used only where it has no such entry yet.
    std::string KeyvanePositiveKeyName, KeyvanePositiveDefaultKey, KeyvanePositiveAlternativeKey;
    std::string KeyvaneNegativeKeyName, KeyvaneNegativeDefaultKey, KeyvaneNegativeAlternativeKey;
    std::string KeyvaneCrossPositiveKeyName, KeyvaneCrossPositiveKeykey;
    std::string KeyvaneCrossNegativeKeyName, KeyvaneCrossNegativeKeykey;

    /// For the on-screen input display. An axis shows the first icon when positive and the second when negative.
    Ref<Texture> inputViewerIcon1, inputViewerIcon2, activeIcon;

    /// Fight state: seconds for which the input has been held.
    float heldDown = 0;

    KORDO_FIELDS(inputType, inputButtonName, engineRelatedButton, joystickAxisName, joystickAxisName_Cross,
                 KeyvanePositiveKeyName, KeyvanePositiveDefaultKey, KeyvanePositiveAlternativeKey,
                 KeyvaneNegativeKeyName, KeyvaneNegativeDefaultKey, KeyvaneNegativeAlternativeKey,
                 KeyvaneCrossPositiveKeyName, KeyvaneCrossPositiveKeykey, KeyvaneCrossNegativeKeyName,
                 KeyvaneCrossNegativeKeykey, inputViewerIcon1, inputViewerIcon2, activeIcon)

    bool IsAxis() const { return inputType != InputType::Button; }
};

KORDO_ENUM(InputManagerType, OrrinInputManager, Keyvane, ControlFreak);

struct InputOptions {
    InputManagerType inputManagerType = InputManagerType::OrrinInputManager;
    bool KeyvaneAllowDuplicates = false;
    float KeyvaneGravity = 3;
    float KeyvaneSensitivity = 3;
    float KeyvaneDeadZone = 0.001f;
    /// For a dialog of the key-mapping layer's own; the game rebinds keys on its settings screen instead.
    Ref<Asset> KeyvaneSkin;
    /// The controls of a touch-control add-on.
    Template<> controlFreakPrefab;
    float controlFreakDeadZone = 0.5f;
    bool forceDigitalInput = true;
    /// What the menus take for yes and for back.
    ButtonPress confirmButton = ButtonPress::Foward;
    ButtonPress cancelButton = ButtonPress::Foward;

    KORDO_FIELDS(inputManagerType, KeyvaneAllowDuplicates, KeyvaneGravity, KeyvaneSensitivity, KeyvaneDeadZone,
                 KeyvaneSkin, controlFreakPrefab, controlFreakDeadZone, forceDigitalInput, confirmButton, cancelButton)
};
