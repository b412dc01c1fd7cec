#include "input/ui/shown_presses.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/battle_flow.h"
#include "core/config/input_references.h"
#include "core/shown_screens.h"
#include "input/ui/button_menu.h"
#include "input/ui/kordo_screen.h"
#include "platform/base/lists.h"

namespace {

/// A control by what it means, which stays the same when a scene load makes the players' references anew.
struct Control {
    InputType inputType = InputType::Button;
    ButtonPress button = ButtonPress::None;
    bool operator==(const Control&) const = default;
};

Control ControlOf(const InputReferences& reference) { return {reference.inputType, reference.engineRelatedButton}; }

/// The lives of the screens and menus that are there to take presses. A fade, which holds the menus back for a while,
/// shows nothing new.
std::vector<LifeId> TakingPresses() {
    std::vector<LifeId> lives;
    const auto add = [&lives](const KordoScreen* screen) {
        if (screen && screen->IsEnabled() && !screen->IsBeingDestroyed()) lives.push_back(screen->Life());
    };
    add(Kordo::currentScreen);
    add(Kordo::battleGUI);
    for (const Handle<KordoScreen>& screen : Kordo::ShowScreenList) add(screen);
    for (const ButtonMenu* menu : ButtonMenu::Shown()) lives.push_back(menu->Life());
    return lives;
}

struct Gate {
    std::vector<LifeId> shown;
    /// Per player: held when the screens last changed, and not let go since.
    std::array<std::vector<Control>, 2> heldBack;
};

Gate gate;

/// A control missing from the table, as while a player has no controller, has not been let go.
void HoldBack(std::vector<Control>& heldBack, bool screensChanged, InputTable& previous, const InputTable& current) {
    std::vector<Control> stillHeld;
    for (const Control& control : heldBack) {
        const bool isInTable = std::any_of(current.begin(), current.end(), [&control](const InputTable::Entry& entry) {
            return ControlOf(*entry.first) == control;
        });
        if (!isInTable) stillHeld.push_back(control);
    }
    for (const auto& [reference, events] : current) {
        const Control control = ControlOf(*reference);
        if (!events.button || (!screensChanged && !HasItem(heldBack, control))) continue;
        if (!HasItem(stillHeld, control)) stillHeld.push_back(control);
        previous.Set(reference, events);
    }
    heldBack = std::move(stillHeld);
}

}  // namespace

void ShownPresses::HoldBack(InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                            InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) {
    std::vector<LifeId> shown = TakingPresses();
    const bool screensChanged = shown != gate.shown;
    gate.shown = std::move(shown);
    ::HoldBack(gate.heldBack[0], screensChanged, player1PreviousInputs, player1CurrentInputs);
    ::HoldBack(gate.heldBack[1], screensChanged, player2PreviousInputs, player2CurrentInputs);
}
