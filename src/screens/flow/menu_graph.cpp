/*
 * Builds the menu flow as a graph with one state for each row of `States`. Entering a state
 * records its status in the flow and creates its panel, if it has one. Each update then asks the
 * row's function for the next status, and an empty answer means to stay. Those functions decide
 * from flags on the flow, such as `_doCancel` and `_characterSelected`.
 */
#include "screens/flow/menu_graph.h"

#include <optional>

#include "platform/graph/state_graph.h"
#include "screens/flow/process_control_config.h"

namespace MenuGraph {
namespace {

using Flow = ProcessControlConfig;
using Status = NowProcessStatus;
/// Where a state goes in this frame, if anywhere.
using Next = std::optional<Status>;

// More than a test: a pending cancel is also carried out here. Whatever `CancelAction` clears must
// be read before this call.
bool Cancelled(Flow& flow) {
    if (!flow._doCancel) return false;
    flow.CancelAction();
    return true;
}

// Switches the screen and returns the matching status, so that the screen and the graph move
// together.
Status Launch(Flow& flow) {
    flow.KordoSwitchScreen(NowScreen::CharacterSelect);
    return Status::CharacterSelect;
}

Next FromMenu(Flow& flow) {
    // A cancel wins over an option chosen in the same frame. The menu has nothing to go back to,
    // so it stays.
    if (Cancelled(flow) || !flow._menuOptionSelected) return {};
    switch (flow._menuOption) {
        case MenuOptions::Versus: return Status::VsSelect;
        // Arcade fixes its fight mode at once and so passes over `VsSelect`, but still needs the
        // settings before the game.
        case MenuOptions::Arcade: flow.setMode(FightMode::Arcade); return Status::PreGame;
        case MenuOptions::Training: flow.setMode(FightMode::Training); return Launch(flow);
        case MenuOptions::BossBattle: flow.setMode(FightMode::PVB); return Launch(flow);
        case MenuOptions::Option: return Status::OptionSetting;
        case MenuOptions::Network: return Status::Network;
        case MenuOptions::Biography: return Status::Biography;
        // These have no state in the graph, so it stays in the menu.
        case MenuOptions::Store:
        case MenuOptions::Credits:
        case MenuOptions::Exit: flow.ResetPreSetting(); break;
    }
    return {};
}

Next FromVsSelect(Flow& flow) {
    if (Cancelled(flow)) return Status::Menu;
    return flow._fightModeSelected ? Next(Status::PreGame) : Next();
}

Next FromPreGame(Flow& flow) {
    // Goes back the way it came: Arcade entered from the menu, the others through `VsSelect`.
    if (Cancelled(flow)) return flow._menuOption == MenuOptions::Arcade ? Status::Menu : Status::VsSelect;
    return flow._preGameSettingIsDone ? Next(Launch(flow)) : Next();
}

Next FromPanel(Flow& flow) { return Cancelled(flow) ? Next(Status::Menu) : Next(); }

/// Its screen returns to the main menu by itself, which restarts the graph.
Next FromBiography(Flow& flow) {
    // The answer is not needed: the cancel is carried out, and the state stays.
    Cancelled(flow);
    return {};
}

Next FromCharacterSelect(Flow& flow) {
    if (Cancelled(flow)) return Status::Menu;
    if (!flow._characterSelected) return {};
    // Arcade goes past the stage selection.
    return flow._fightMode == FightMode::Arcade ? Status::InGame : Status::StageSelect;
}

Next FromStageSelect(Flow& flow) {
    if (Cancelled(flow)) return Status::CharacterSelect;
    return flow._stageSelected ? Next(Status::InGame) : Next();
}

Next FromInGame(Flow& flow) {
    // Read first: every resume from a pause is a cancel, which would forget a choice made with it.
    const bool reselect = flow._actionSelet && flow._stopActions == StopActions::ReSelectCharacter;
    // A cancel during the fight is carried out but does not by itself leave this state.
    Cancelled(flow);
    // Stays as long as the character choice stands. It leaves when a new selection was asked for,
    // or when `_characterSelected` has been cleared elsewhere.
    if (!reselect && flow._characterSelected) return {};
    flow.ResetCharacterSelected();
    return Status::CharacterSelect;
}

// A row without `createPanel` holds null there, and entering its state only records the status.
constexpr struct {
    Status status;
    Next (*update)(Flow&);
    void (Flow::*createPanel)() = nullptr;
} States[] = {
    {Status::Menu, FromMenu},
    {Status::VsSelect, FromVsSelect, &Flow::CreateVSModeSelectScreen},
    {Status::PreGame, FromPreGame, &Flow::CreatePreGameSettingScreen},
    {Status::OptionSetting, FromPanel, &Flow::CreateOptionSettingScreen},
    {Status::Network, FromPanel, &Flow::CreateNetworkScreen},
    {Status::Biography, FromBiography},
    {Status::CharacterSelect, FromCharacterSelect},
    {Status::StageSelect, FromStageSelect},
    {Status::InGame, FromInGame},
};

// The graph knows its states by name. Both the building and the transitions take the name from
// here, so that they match.
std::string StateName(Status status) { return std::string(Name(status)); }

}  // namespace

// The actions keep references to the graph and the flow, so both must stay in place for as long as
// the graph runs.
void Build(StateGraph& graph, ProcessControlConfig& flow) {
    // Drops any earlier states and leaves a single blank one for the start, so that building again
    // does not pile up duplicates.
    graph.states.assign(1, {});
    graph.states.front().name = InitState;
    graph.states.front().transitions[BeginEvent] = StateName(Status::Menu);

    for (const auto& entry : States) {
        // Used only within this turn of the loop, as the next `emplace_back` may move the states.
        StateGraph::State& state = graph.states.emplace_back();
        state.name = StateName(entry.status);
        state.enter = Action(&flow, [&flow, entry] {
            // Set before the panel is created, so that the creating code already sees the new
            // status.
            flow._nowProcessStatus = entry.status;
            if (entry.createPanel) (flow.*entry.createPanel)();
        });
        state.update = Action(&flow, [&graph, &flow, entry] {
            if (const Next next = entry.update(flow)) graph.SetState(StateName(*next));
        });
    }
}

}  // namespace MenuGraph
