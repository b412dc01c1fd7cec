/// The second video service, with named placements. This one is local and shows the game's own card.
/// The listener is called on the main thread in a later frame.
#pragma once

#include <string>

namespace VideoService {

enum class ShowResult { Failed, Skipped, Finished };

struct Listener {
    virtual ~Listener() = default;
    virtual void OnVideoReady(const std::string& placementId) = 0;
    virtual void OnVideoStarted(const std::string& placementId) = 0;
    virtual void OnVideoError(const std::string& message) = 0;
    virtual void OnVideoFinished(const std::string& placementId, ShowResult result) = 0;
};

/// The listener must live for the process.
void Initialize(const std::string& gameId, Listener& listener, bool testMode);
/// The placements are "rewardedVideo" and "video".
void Show(const std::string& placementId);

}  // namespace VideoService
