/// Log lines for development. The two everyday levels are switched off.
#pragma once

#include <exception>
#include <string_view>

#include "platform/base/log.h"

namespace DebugUtils {

inline void Log(std::string_view) {}
inline void LogWarning(std::string_view) {}
inline void LogAlways(std::string_view message) { Log::Write(Log::Level::Info, message); }
inline void LogError(std::string_view message) { Log::Write(Log::Level::Error, message); }
inline void LogException(const std::exception& exception) { LogError(exception.what()); }

}  // namespace DebugUtils
