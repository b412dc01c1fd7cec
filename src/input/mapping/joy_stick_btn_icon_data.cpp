/*
 * Searches the icon list in order, by exact key or by a number within the picture's name; the
 * first match wins.
 */
#include "input/mapping/joy_stick_btn_icon_data.h"

#include "platform/base/strings.h"
#include "platform/render/texture.h"

Ref<Texture> JoyStickBtnIconDataController::GetSprite(std::string_view key) const {
    for (const JoyStickBtnIconData& icon : joyStickBtnIconDatas) {
        if (icon._key == key) return icon._sprite;
    }
    return nullptr;
}

Ref<Texture> JoyStickBtnIconDataController::GetSprite_Num(int aNum) const {
    const std::string mark = "_" + std::to_string(aNum);
    for (const JoyStickBtnIconData& icon : joyStickBtnIconDatas) {
        // An entry may have no picture, so the reference is tested before its name is read.
        if (icon._sprite && Contains(icon._sprite->name, mark)) return icon._sprite;
    }
    return nullptr;
}
