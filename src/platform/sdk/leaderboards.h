/// The leaderboard service. This one is local: it keeps each board's best score in the data folder.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Leaderboards {

/// Scores are times, so the lowest is the best. `onDone` is told in a later frame whether the score was taken;
/// an empty identifier names no board.
void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool success)> onDone = {});
std::optional<std::int64_t> BestScore(const std::string& boardId);

}  // namespace Leaderboards
