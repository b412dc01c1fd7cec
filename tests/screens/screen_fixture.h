/// Screens on a canvas with a bare configuration, stepped by hand with both players' inputs.
#pragma once

#include <array>
#include <set>

#include "core/config.h"
#include "core/overlay.h"
#include "input/ui/button_menu.h"
#include "input/ui/kordo_screen.h"
#include "platform/ui/canvas.h"
#include "support/ui_fixture.h"

// Holds the input tables of the last two steps, so that a test can tell a new press from a held
// one. Step moves the current pair to previous, runs the button menus and then calls onStep, which
// sees the same four tables.
class ScreenTest : public UiTest {
protected:
    using Held = std::set<MenuInput>;

    ScreenTest() {
        Kordo::config = std::make_shared<GlobalInfo>();
        Kordo::config->languageType = decltype(GlobalInfo::languageType)::English;
        Kordo::config->inputOptions.confirmButton = ButtonPress::Button1;
        Kordo::config->inputOptions.cancelButton = ButtonPress::Button4;
        Kordo::canvas = canvas->Get<Canvas>();
        Kordo::eventSystem = events;

        // The button numbers match the confirm and cancel buttons configured above, which is how a
        // table entry is recognised as either action.
        vertical.inputType = InputType::VerticalAxis;
        confirm.inputType = cancel.inputType = InputType::Button;
        confirm.engineRelatedButton = ButtonPress::Button1;
        cancel.engineRelatedButton = ButtonPress::Button4;
    }

    /// One step of the menus and of `onStep` with these inputs held.
    void Step(const Held& player1 = {}, const Held& player2 = {}) {
        // The exchange must come before the menus run, as they compare both pairs.
        previous = std::exchange(current, {TableOf(player1), TableOf(player2)});
        ButtonMenu::StepAll(previous[0], current[0], previous[1], current[1]);
        if (onStep) onStep();
    }
    void Tap(MenuInput input) {
        // The empty step releases the input, so a second tap of it counts as a new press.
        Step({input});
        Step();
    }

    std::function<void()> onStep;
    std::array<InputTable, 2> previous, current;

private:
    InputTable TableOf(const Held& held) {
        const auto axis = [&](MenuInput negative, MenuInput positive) {
            // Left alone gives -1 and right alone 1; holding both gives 0.
            return InputEvents(static_cast<float>(int{held.contains(positive)} - int{held.contains(negative)}));
        };
        InputTable table;
        // Entries are keyed by the address of these members, so the previous and current tables
        // can be looked up with the same keys.
        table.Set(&horizontal, axis(MenuInput::Left, MenuInput::Right));
        table.Set(&vertical, axis(MenuInput::Down, MenuInput::Up));
        table.Set(&confirm, InputEvents(held.contains(MenuInput::Confirm)));
        table.Set(&cancel, InputEvents(held.contains(MenuInput::Cancel)));
        return table;
    }

    InputReferences horizontal, vertical, confirm, cancel;
};
