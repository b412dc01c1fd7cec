/*
 * Checks how presses move between widgets and which receiver gets them. Most tests build a small
 * screen from YAML and feed it held inputs through the fixture's Step, which runs the button menus
 * before the test's onStep hook. The hook passes the same previous and current tables to a
 * navigation system, so a press is seen as a change between two steps. The last test goes without
 * these tables and presses device keys.
 */
#include "input/ui/kordo_screen_extensions.h"
#include "platform/content/content.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/slider.h"
#include "screen_fixture.h"

using namespace KordoScreenExtensions;
using enum MenuInput;
using CursorNavigation = ScreenTest;
using Menus = ScreenTest;

TEST_F(CursorNavigation, APressCountsOnceConfirmBeatsCancelAndPlayerOneGoesFirst) {
    std::string heard;
    onStep = [&] {
        // The screen is null, so this call is observed through its confirm and cancel actions
        // alone.
        SpecialNavigationSystem(nullptr, previous[0], current[0], previous[1], current[1], {},
                                {[&](const auto&) { heard += "yes "; }}, {[&](const auto&) { heard += "no "; }});
    };
    // Three presses begin in this step, yet one "yes" is heard: player one's confirm wins over the
    // same player's cancel and over player two. Holding the inputs for a second step adds nothing.
    // After the empty step player two's cancel is a new press and gives the "no".
    Step({Confirm, Cancel}, {Cancel});
    Step({Confirm, Cancel}, {Cancel});
    Step();
    Step({}, {Cancel});
    EXPECT_EQ(heard, "yes no ");
}

TEST_F(CursorNavigation, EachModeFindsItsNextWidget) {
    // A B C
    // D
    auto* screen = Show(R"(KordoScreen: {}
children:
  D: {Rect: {at: [0, -100], size: 50}, Button: {}}
  C: {Rect: {at: [400, 0], size: 50}, Button: {navigation: {left: ../D}}}
  B: {Rect: {at: [200, 0], size: 50}, Button: {}}
  A: {Rect: {at: [0, 0], size: 50}, Button: {}})")
                       ->Get<KordoScreen>();
    using enum NavigationMode;
    const Vector3 left = -Math::Right, right = Math::Right, up = Math::Up, down = -Math::Up;
    // With wrap, going left from A, the leftmost, lands on C at the other end; without it the
    // search returns A itself. Explicit mode follows C's authored left link to D even for a
    // diagonal, and wraps to A on the right, where no link is set. None stays put.
    const struct {
        NavigationMode mode;
        const char* from;
        Vector3 direction;
        bool wrap;
        const char* to;
    } cases[] = {
        {Automatic, "A", right, true, "B"},
        {Automatic, "A", left, true, "C"},
        {Automatic, "A", left, false, "A"},
        {NavigationMode::Horizontal, "A", right, true, "D"},
        {NavigationMode::Horizontal, "A", left, true, "C"},
        {NavigationMode::Horizontal, "A", down, true, "A"},
        {NavigationMode::Vertical, "D", down, true, "A"},
        {NavigationMode::Vertical, "D", down, false, "D"},
        {NavigationMode::Vertical, "D", up, true, "C"},
        {Explicit, "C", left + up, true, "D"},
        {Explicit, "C", right, true, "A"},
        {None, "B", right, true, "B"},
    };
    for (const auto& c : cases) {
        Get<Button>(c.from).navigation.mode = c.mode;
        Get<Button>(c.from).Select();
        screen->wrapInput = c.wrap;
        EXPECT_EQ(FindSelectableGameObject(screen, c.direction)->name, c.to) << Name(c.mode) << " from " << c.from;
        // Set back because later cases start from the same widgets or pass over them.
        Get<Button>(c.from).navigation.mode = Automatic;
    }

    // An inactive first choice gives no selection at all, though A, C and D are still active.
    screen->firstSelectableGameObject = &Find("B");
    Find("B").SetActive(false);
    EXPECT_EQ(FindFirstSelectable(screen), nullptr);
}

TEST_F(CursorNavigation, TheDefaultStyleStepsSlidersAndLeavesTextFieldsToTheKeyboard) {
    auto* screen = Show(R"(KordoScreen: {}
children:
  Volume: {Rect: {at: [0, 100], size: 50}, Slider: {maxValue: 2}}
  Name: {Rect: {size: 50}, InputField: {}})")
                       ->Get<KordoScreen>();
    onStep = [&] { DefaultNavigationSystem(screen, previous[0], current[0], previous[1], current[1]); };

    // The first Down selects the slider, and Right then moves it by a tenth of its range: 0.2 of
    // 2.
    Tap(Down);
    Tap(Right);
    EXPECT_FLOAT_EQ(Get<Slider>("Volume").Value(), 0.2f);
    Tap(Down);
    // Up would return to the slider if the focused text field did not keep the vertical input for
    // itself.
    Tap(Up);
    EXPECT_TRUE(Get<InputField>("Name").IsFocused());
}

TEST_F(Menus, APressThatAMenuUsesReachesNothingElse) {
    Show(R"(ButtonMenu: {}
children:
  First: {Rect: {at: [0, 100], size: 50}, Button: {}}
  Locked: {Rect: {size: 50}, Button: {interactable: false}}
  Quit: {Rect: {at: [0, -100], size: 50}, Button: {onClick: $/Dialog SetActive true}}
  Dialog:
    active: false
    ButtonMenu: {modal: true, bindings: {input: Cancel, button: ./No}}
    children: {"No": {Button: {onClick: .. SetActive false}}})");
    int seenByScreen = 0;
    onStep = [&] {
        // Adds up what the screen's navigation reports. Since the menus run first in a step, the
        // sum stays 0 as long as they use up the presses.
        seenByScreen += SpecialNavigationSystem(nullptr, previous[0], current[0], previous[1], current[1], {}, {}, {});
    };

    // Down passes over the locked button and lands on Quit.
    Tap(Down);
    // Both players confirm at once, and player one keeps holding in the next step. Neither may
    // press the button of the dialog that has just opened, or it would close again before the
    // check.
    Step({Confirm}, {Confirm});
    Step({Confirm});
    EXPECT_TRUE(Find("Dialog").IsActive());
    // The modal dialog takes this Up, so Quit is still marked behind it afterwards. Cancel then
    // reaches the dialog's bound button, which hides it.
    Tap(Up);
    Tap(Cancel);
    EXPECT_FALSE(Find("Dialog").IsActive());
    EXPECT_TRUE(Get<Button>("Quit").marked);
    EXPECT_EQ(seenByScreen, 0);

    // With the dialog gone no open menu binds Cancel, so this press gets through to the screen.
    Tap(Cancel);
    EXPECT_EQ(seenByScreen, 1);
    // With the event system disabled, confirming on Quit must not open the dialog.
    events->SetEnabled(false);
    Tap(Confirm);
    EXPECT_FALSE(Find("Dialog").IsActive());
}

TEST_F(Menus, BeforeTheControllersExistTheThemeWorksFromTheDevices) {
    Instantiate(Content::LoadTemplate("screens/theme/gallery").Get(), canvas);
    RunFrames(2);
    Press(KeyCode::Return);
    EXPECT_TRUE(Find("Dialog").IsActive());
    Press(KeyCode::Escape);
    EXPECT_FALSE(Find("Dialog").IsActive());

    Get<ButtonMenu>("Menu").SetCurrent(&Get<Dropdown>("Dropdown"));
    // The keys run as one sequence, and the checks look at what it leaves: the value 4 and a
    // closed list.
    for (const KeyCode key : {KeyCode::Return, KeyCode::DownArrow, KeyCode::Return, KeyCode::RightArrow}) Press(key);
    EXPECT_EQ(Get<Dropdown>("Dropdown").Value(), 4);
    EXPECT_FALSE(Get<Dropdown>("Dropdown").IsOpen());

    for (int row = 0; row < 4; ++row) Press(KeyCode::DownArrow);
    // The raycast asks what a pointer would hit at that spot, so Last has to be within reach there
    // and not just chosen.
    EXPECT_EQ(EventSystem::Raycast(MiddleOf("Last")), &Find("Last"));
}
