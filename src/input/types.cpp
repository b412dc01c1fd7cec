/*
 * Enters the input asset and component types in the type table under fixed strings; content finds
 * a type by that string, so changing one here cuts off content that still uses the old name.
 */
#include "input/types.h"

#include "core/add_ons.h"
#include "input/cheats_hidden_character.h"
#include "input/mapping/joy_stick_btn_icon_data.h"
#include "input/mobile_input_display_controller.h"
#include "input/touch_controls.h"
#include "platform/content/type_table.h"
#include "platform/render/texture.h"

void RegisterInputTypes(TypeTable& types) {
    types.AddAsset<JoyStickBtnIconDataController>("JoyStickBtnIconDataController");
    types.AddComponent<CheatsHiddenCharacter>("CheatsHiddenCharacter");
    types.AddComponent<MobileInputDisplayController>("MobileInputDisplayController");
    types.AddComponent<TouchButton>("TouchButton");
    types.AddComponent<TouchStick>("TouchStick");
    // The key mapping has no component of its own to add.
    Kordo::AddInstalledClass({"Keyvane"});
}
