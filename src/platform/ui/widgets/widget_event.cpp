/*
 * Runs the wired calls with the value as text, looping over a copy so that a call may alter the
 * list.
 */
#include "platform/ui/widgets/widget_event.h"

#include <fmt/core.h>

void WiredCalls::Run(float value) const { RunWith(fmt::format("{}", value)); }

void WiredCalls::RunWith(const std::string& value) const {
    for (const Call& call : std::vector(calls)) call.Invoke(value);
}
