/// How keys are named to the player, and which keys the pages in front of the game answer to.
#include "input/input_fixture.h"
#include "input/ui/menu_input.h"

namespace {

// A combination is translated part by part, so "LeftShift + Alpha9" becomes "L Shift + 9". Pad
// bindings and the dots of a running scan come back unchanged, and "None" gives an empty text.
TEST(KeyCapText, NamesKeysAsTheirCapsReadAndLeavesWhatIsNoKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"Alpha8", "8"},      {"T", "T"},
        {"UpArrow", "↑"},     {"Return", "Enter"},
        {"Escape", "Esc"},    {"Semicolon", ";"},
        {"Keypad3", "Num 3"}, {"KeypadEnter", "Num Enter"},
        {"F5", "F5"},         {"LeftShift + Alpha9", "L Shift + 9"},
        {"None", ""},         {"Joy1 Axis 3-", "Joy1 Axis 3-"},
        {". . .", ". . ."},   {"Joystick1Button2", "Joystick1Button2"}};
    for (const auto& [binding, cap] : cases) EXPECT_EQ(KeyCapText(binding), cap) << binding;
}

using FixedKeys = InputTest;

TEST_F(FixedKeys, ArePlayerOnesBindingsAndAreNamedAsTheyAreBound) {
    EXPECT_EQ(FixedKey(MenuInput::Confirm), KeyCode::T) << "the default, before the key map knows the inputs";
    // Four bindings are joined in the order up, left, down, right.
    EXPECT_EQ(KeyLabel(MenuInput::Move, 0, InputDevice::Keyboard), "W A S D");
    EXPECT_EQ(KeyLabel(MenuInput::Cancel, 0, InputDevice::Keyboard), "G");

    Launch();
    // Opens a scan that the next tap ends, so J takes the place of T, and 1 that of S below.
    Keyvane::ChangeKey("P1Button1");
    Tap(KeyCode::J);
    Keyvane::ChangeKey("P1Down");
    Tap(KeyCode::Alpha1);
    EXPECT_EQ(FixedKey(MenuInput::Confirm), KeyCode::J);
    EXPECT_EQ(FixedKey(MenuInput::Down), KeyCode::Alpha1);
    EXPECT_EQ(KeyLabel(MenuInput::Confirm, 0, InputDevice::Keyboard), "J");
    // Up comes before down: W was left alone, and the new 1 stands where S was.
    EXPECT_EQ(KeyLabel(MenuInput::Vertical, 0, InputDevice::Keyboard), "W 1");
}

}  // namespace
