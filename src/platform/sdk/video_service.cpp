/*
 * Shows a video card as a page and tells one listener how it went. Initialize sets the listener
 * and the placements that Show accepts, and each call to the listener is posted.
 */
#include "platform/sdk/video_service.h"

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/sdk/host.h"
#include "platform/sdk/service_view.h"
#include "platform/storage/deployment.h"

namespace VideoService {
namespace {

Listener* listener = nullptr;
std::vector<std::string> placements;

void Finish(const std::string& placementId, ShowResult result) {
    Host::Post([=] { listener->OnVideoFinished(placementId, result); });
}

}  // namespace

void Initialize(const std::string& gameId, Listener& newListener, bool) {
    // Set before anything is posted, since the posted work reads this pointer when it runs.
    listener = &newListener;
    if (gameId.empty()) return Host::Post([] { listener->OnVideoError("the game has no id"); });
    placements = {"rewardedVideo", "video"};
    for (const std::string& placement : placements) Host::Post([placement] { listener->OnVideoReady(placement); });
}

void Show(const std::string& placementId) {
    if (!listener) return Log::Warning("The video service is not initialised.");
    // An unknown placement, ads switched off or a page already in front all end as Failed, without
    // a start being reported.
    const bool isAvailable = HasItem(placements, placementId) && Deployment::Flag("ads.available", true);
    ServiceView* card = isAvailable ? ServiceView::OpenPage("Video") : nullptr;
    if (!card) return Finish(placementId, ShowResult::Failed);
    // This service tells its listener of a skip, and leaves the rest to it.
    if (card->rewardNote) card->rewardNote->SetActive(false);

    // Posted before the card can close, so the listener hears of the start before the finish.
    Host::Post([placementId] { listener->OnVideoStarted(placementId); });
    card->OnClosed.Subscribe(
        [placementId](bool completed) { Finish(placementId, completed ? ShowResult::Finished : ShowResult::Skipped); });
}

}  // namespace VideoService
