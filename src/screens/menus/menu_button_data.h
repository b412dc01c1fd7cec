/// The entries of the main menu's wheels.
#pragma once

#include <vector>

#include "core/menu_flow.h"
#include "platform/content/asset.h"

class SceneObject;
class Texture;

KORDO_ENUM(EnableStatus, Always, ArcadeComplete);

struct MenuButtonData {
    Ref<Texture> _sprite;
    /// Behind the entry while it is not selected, and while it is.
    Ref<Texture> _ballSprit, _ballSelect;
    MenuOptions _menuOptions = MenuOptions::Versus;
    /// Of the picture, on the rotary wheel.
    float _scale = 1;
    EnableStatus _enableStatus = EnableStatus::Always;
    /// Rows of the text table: the entry's name, and a line about it.
    int _title = 0;
    int _description = 0;
    KORDO_FIELDS(_sprite, _ballSprit, _ballSelect, _menuOptions, _scale, _enableStatus, _title, _description)
};

namespace MenuWheel {

/// The first entry with that option, or else 0.
int IndexOf(const std::vector<MenuButtonData>& entries, MenuOptions option);
/// The entry that was chosen last.
int StartIndex(const std::vector<MenuButtonData>& entries);
/// Into 0 to `count` - 1.
int Wrap(int index, int count);
/// The wheel's resting heights are multiples of this.
inline constexpr float RestGrid = 100;
/// The resting height that a slide which stopped at `y` belongs to: the next one up or down when `y` is within a
/// fifth of the grid of it, else the one between `y` and 0.
float RestingHeight(float y);

/// These do nothing for an object that lacks the widget.
void SetPicture(const SceneObject* object, const Ref<Texture>& picture, bool atNativeSize = false);
/// Makes a click on the button choose the option in the main menu above it, and nothing else.
void BindClick(const SceneObject& button, MenuOptions option);

}  // namespace MenuWheel
