/*
 * Registers the state graph as a component and two of its methods as operations, under fixed
 * names.
 */
#include "platform/graph/types.h"

#include "platform/content/type_table.h"
#include "platform/graph/state_graph.h"

void RegisterGraphTypes(TypeTable& types) {
    types.AddComponent<StateGraph>("StateGraph");
    types.AddOperation("SendEvent", &StateGraph::SendEvent);
    types.AddOperation("SetState", &StateGraph::SetState);
}
