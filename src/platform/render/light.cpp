/*
 * Keeps the enabled lights in one shared list, in the order of their enabling.
 */
#include "platform/render/light.h"

#include "platform/render/running_list.h"

std::span<Light* const> Light::All() { return RunningList<Light>(); }
void Light::OnEnable() { RunningList<Light>().push_back(this); }
void Light::OnDisable() { std::erase(RunningList<Light>(), this); }
