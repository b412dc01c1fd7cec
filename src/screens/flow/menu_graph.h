/// The way through the menus, as states of the flow's graph. It runs once per frame, also during a pause.
#pragma once

class ProcessControlConfig;
class StateGraph;

namespace MenuGraph {

/// The state that waits for `BeginEvent` and then goes to the main menu.
inline constexpr const char* InitState = "Init";
inline constexpr const char* BeginEvent = "Begin";

/// Replaces the graph's states. Both components are on one object.
void Build(StateGraph& graph, ProcessControlConfig& flow);

}  // namespace MenuGraph
