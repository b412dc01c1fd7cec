/// The pictures of one make of pad's controls, for showing bindings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/asset.h"

class Texture;

struct JoyStickBtnIconData {
    /// A binding without its joystick: "Button2", " Axis 6+".
    std::string _key;
    Ref<Texture> _sprite;
    KORDO_FIELDS(_key, _sprite)
};

class JoyStickBtnIconDataController : public Asset {
public:
    std::vector<JoyStickBtnIconData> joyStickBtnIconDatas;
    KORDO_FIELDS(joyStickBtnIconDatas)

    /// Null when there is none.
    Ref<Texture> GetSprite(std::string_view key) const;
    /// The first picture whose name contains "_" and the number.
    Ref<Texture> GetSprite_Num(int aNum) const;
};
