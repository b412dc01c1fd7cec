/*
 * Helpers shared by the wheels: finding and wrapping entry indices, snapping a height to the grid,
 * and filling a button with its picture and click action.
 */
#include "screens/menus/menu_button_data.h"

#include <cmath>

#include "core/subsystems.h"
#include "platform/base/lists.h"
#include "platform/math/math.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "screens/flow/process_control_config.h"
#include "screens/menus/default_main_menu_screen.h"

namespace MenuWheel {

int IndexOf(const std::vector<MenuButtonData>& entries, MenuOptions option) {
    for (int index = 0; index < Count(entries); ++index) {
        if (entries[index]._menuOptions == option) return index;
    }
    return 0;
}

int StartIndex(const std::vector<MenuButtonData>& entries) {
    return Kordo::processControlConfig ? IndexOf(entries, Kordo::processControlConfig->_menuOption) : 0;
}

// The remainder of a negative number is negative in C++, hence the added count: -1 of 5 gives -1,
// then 4. The count must be above 0.
int Wrap(int index, int count) { return (index % count + count) % count; }

float RestingHeight(float y) {
    int steps = Math::ToInt(y / RestGrid);
    // The remainder keeps the sign of y, so each direction has its own test. 290 leaves 90 and
    // goes up to 300, 250 leaves 50 and falls back to 200, and -290 goes to -300.
    const float rest = std::fmod(y, RestGrid);
    if (rest > RestGrid * 0.8f) ++steps;
    if (rest < -RestGrid * 0.8f) --steps;
    return static_cast<float>(steps) * RestGrid;
}

void SetPicture(const SceneObject* object, const Ref<Texture>& picture, bool atNativeSize) {
    Image* image = object ? object->Get<Image>() : nullptr;
    if (!image) return;
    image->sprite = picture;
    if (atNativeSize && picture) image->SetNativeSize();
}

void BindClick(const SceneObject& button, MenuOptions option) {
    Button* widget = button.Get<Button>();
    auto* menu = button.GetInParents<DefaultMainMenuScreen>();
    if (!widget || !menu) return;
    // The wheels bind the same button again for another entry, and without this the earlier option
    // would be chosen as well.
    widget->onClick.Clear();
    widget->onClick.Subscribe(menu, [menu, option] { menu->MenuSelect(option); });
}

}  // namespace MenuWheel
