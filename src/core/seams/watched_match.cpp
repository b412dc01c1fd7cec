/*
 * Reaches the kept match standing through one replaceable pointer, whose default has none.
 */
#include "core/seams/watched_match.h"

namespace {

class NothingKept final : public WatchedMatch {
public:
    // Returning false leaves both output arguments untouched, so the caller's values stand.
    bool TakeKeptStanding(int /*playerNum*/, float& /*gaugePoints*/, int& /*roundsWon*/) override { return false; }
};

constinit NothingKept nothingKept;
constinit WatchedMatch* installed = &nothingKept;

}  // namespace

namespace Kordo {

WatchedMatch& Watched() { return *installed; }
void InstallWatchedMatch(WatchedMatch& match) { installed = &match; }

}  // namespace Kordo
