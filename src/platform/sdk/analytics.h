/// The analytics services. These are local: everything goes to the log.
#pragma once

#include <map>
#include <string>

namespace Analytics {

void Start(const std::string& appKey, const std::string& channel);
bool IsStarted();
/// Needs no start.
void CustomEvent(const std::string& name, const std::map<std::string, std::string>& values);

}  // namespace Analytics
