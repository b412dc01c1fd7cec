/*
 * Writes analytics calls to the log. The started flag only answers IsStarted; events are logged
 * whether or not it is set.
 */
#include "platform/sdk/analytics.h"

#include "platform/base/log.h"

namespace Analytics {
namespace {

bool isStarted = false;

}  // namespace

void Start(const std::string& appKey, const std::string& channel) {
    // An empty key leaves the flag as it was.
    if (appKey.empty()) return Log::Warning("Analytics: there is no application key.");
    isStarted = true;
    Log::Info("Analytics: started on the channel {}", channel);
}

bool IsStarted() { return isStarted; }

void CustomEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    std::string line = "Analytics: " + name;
    // The map is sorted, so the values are logged in key order.
    for (const auto& [key, value] : values) line += fmt::format(", {} = {}", key, value);
    Log::Write(Log::Level::Info, line);
}

}  // namespace Analytics
