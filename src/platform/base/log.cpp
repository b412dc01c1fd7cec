/*
 * Sends each line to the living captures and, from the threshold up, to standard error. One
 * logbook holds the printer, the threshold, the captures and the texts already written once; its
 * mutex guards them, and the lines inside each capture as well.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>
#include <set>

#include "platform/base/strings.h"

namespace Log {
namespace {

/// Texts can carry outside input, so the memory of them is bounded.
constexpr std::size_t MaxRememberedTexts = 4096;

struct Logbook {
    Logbook() { output.set_pattern("%H:%M:%S.%e %^%l%$ %v"); }

    std::mutex mutex;
    // The sink does no locking of its own (`_st`), so it is used only under the mutex above.
    spdlog::logger output{"kordo", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Level threshold = Level::Info;
    std::set<std::string, std::less<>> writtenOnce;
    std::vector<Capture*> captures;
};

/// Never destroyed: destructors of statics still log.
Logbook& TheLogbook() {
    static auto* const logbook = new Logbook;
    return *logbook;
}

spdlog::level::level_enum OutputLevel(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view text) {
    Logbook& book = TheLogbook();
    const std::lock_guard lock(book.mutex);
    for (Capture* capture : book.captures) capture->lines.emplace_back(level, text);
    if (level >= book.threshold) book.output.log(OutputLevel(level), spdlog::string_view_t(text.data(), text.size()));
}

// The inner block releases the mutex before Write takes it again; holding it across the call would
// lock it twice on one thread.
void WriteOnce(Level level, std::string_view text) {
    {
        Logbook& book = TheLogbook();
        const std::lock_guard lock(book.mutex);
        if (book.writtenOnce.contains(text)) return;
        // At the limit the whole memory is dropped, so a text written earlier can appear once
        // more.
        if (book.writtenOnce.size() >= MaxRememberedTexts) book.writtenOnce.clear();
        book.writtenOnce.emplace(text);
    }
    Write(level, text);
}

void SetThreshold(Level level) {
    const std::lock_guard lock(TheLogbook().mutex);
    TheLogbook().threshold = level;
}

Capture::Capture() {
    const std::lock_guard lock(TheLogbook().mutex);
    TheLogbook().captures.push_back(this);
}

Capture::~Capture() {
    const std::lock_guard lock(TheLogbook().mutex);
    std::erase(TheLogbook().captures, this);
}

std::vector<std::string> Capture::Lines(Level atLeast) const {
    const std::lock_guard lock(TheLogbook().mutex);
    std::vector<std::string> found;
    for (const auto& [level, text] : lines) {
        if (level >= atLeast) found.push_back(text);
    }
    return found;
}

// Takes no lock itself, since Lines does and hands back a copy. A line that holds the text twice
// counts once.
int Capture::Count(std::string_view text) const {
    const std::vector<std::string> all = Lines();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [text](const std::string& line) { return Contains(line, text); }));
}

}  // namespace Log
