/// The log: diagnostics for developers, written to standard error.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Log {

enum class Level { Info, Warning, Error };

/// Writes one line as it stands. Safe on any thread.
void Write(Level level, std::string_view text);
/// Like Write, but a text that was written before is dropped: for faults that recur on every step.
void WriteOnce(Level level, std::string_view text);
/// Lines below this level are not printed. They still reach captures.
void SetThreshold(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void WarningOnce(fmt::format_string<Args...> format, Args&&... args) {
    WriteOnce(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void ErrorOnce(fmt::format_string<Args...> format, Args&&... args) {
    WriteOnce(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the lines that are logged while it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// The lines of at least that level, oldest first.
    std::vector<std::string> Lines(Level atLeast = Level::Info) const;
    /// How many lines contain the text.
    int Count(std::string_view text) const;

private:
    friend void Write(Level level, std::string_view text);
    std::vector<std::pair<Level, std::string>> lines;
};

}  // namespace Log
