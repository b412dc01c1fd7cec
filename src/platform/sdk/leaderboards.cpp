/*
 * Keeps the lowest score of each board in a settings file that is opened anew for each read or
 * write. The outcome is settled at once, but the callback is posted.
 */
#include "platform/sdk/leaderboards.h"

#include "platform/base/application.h"
#include "platform/base/strings.h"
#include "platform/sdk/host.h"
#include "platform/storage/settings.h"

namespace Leaderboards {
namespace {

SettingsStore OpenBoards() { return SettingsStore(Application::dataFolder + "/leaderboards.txt"); }

// With a best of 900, a score of 950 counts as taken and writes nothing, while 850 replaces it.
// False means that the save failed.
bool Keep(std::int64_t score, const std::string& boardId) {
    if (const auto best = BestScore(boardId); best && *best <= score) return true;
    SettingsStore boards = OpenBoards();
    boards.Set(boardId, std::to_string(score));
    return boards.Save();
}

}  // namespace

void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool success)> onDone) {
    const bool success = !boardId.empty() && Keep(score, boardId);
    if (onDone) Host::Post([onDone = std::move(onDone), success] { onDone(success); });
}

std::optional<std::int64_t> BestScore(const std::string& boardId) {
    return ParseInt64(OpenBoards().Get(boardId, std::string()));
}

}  // namespace Leaderboards
