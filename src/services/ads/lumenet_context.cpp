/*
 * Gives the advertisement wrappers one shared context, through which they reach the current
 * activity, its UI thread and its root layout.
 */
#include "services/ads/lumenet_context.h"

#include "platform/base/log.h"

namespace Lumenet {

LumenetContext& LumenetContext::GetInstance() {
    static LumenetContext instance;
    return instance;
}

Host::Activity& LumenetContext::GetActivity() {
    // Asked for once; later calls give the same activity.
    if (!currentActivity) currentActivity = &Host::Activity::Current();
    return *currentActivity;
}

void LumenetContext::RunOnUIThread(std::function<void()> runnable) { GetActivity().RunOnUiThread(std::move(runnable)); }

SceneObject* LumenetContext::GetRootLayout() { return &GetActivity().RootLayout(); }

void LogUtils::print(std::string_view text) { Log::Info("ad_orrin: {}", text); }

}  // namespace Lumenet
