/// The wrapper of the second video service and its analytics events. The game's videos go through the ad entry instead.
/// Its rewarded videos reward the story's screens, beside which it lives.
#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/sdk/video_service.h"

class ArcadeCompeleteScreen;
class CustomArcadeContinueScreen;

/// A continue after a lost story battle, or the bonus after a completed run.
enum class RewardedType { Realive, BonusReward };

class OrrinPluginsToolController final : VideoService::Listener {
public:
    using RewardedVideoPlayedCallBack = Event<>;

    static OrrinPluginsToolController& Instance();

    /// Raised when a video ends, also a skipped or failed one.
    RewardedVideoPlayedCallBack OnEnd;

    /// The given screens are rewarded at the end of this and every later video, until they are unregistered.
    void ShowRewardedVideo(RewardedType type, CustomArcadeContinueScreen* screen, ArcadeCompeleteScreen* aScreen);
    void UnRegisteredRealiveUI(const CustomArcadeContinueScreen* screen, const ArcadeCompeleteScreen* aScreen);
    void ShowVideo() const;
    void SendCustomEventMsg(const std::string& msg) const;
    void DoNotThings() const {}
    void InitAnalytics() const {}

private:
    static constexpr char _rewardedVideo[] = "rewardedVideo";
    static constexpr char _video[] = "video";

    OrrinPluginsToolController();

    void OnVideoReady(const std::string& /*placementId*/) override {}
    void OnVideoStarted(const std::string& /*placementId*/) override {}
    void OnVideoError(const std::string& /*message*/) override {}
    void OnVideoFinished(const std::string& placementId, VideoService::ShowResult result) override;

    std::string gameId;
};
