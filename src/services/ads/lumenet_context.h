/// What the advertisement wrappers share: the window, the log and the listener of the service's start.
#pragma once

#include "platform/sdk/ad_sdk.h"

namespace Lumenet {

class LumenetContext {
public:
    static LumenetContext& GetInstance();

    Host::Activity& GetActivity();
    void RunOnUIThread(std::function<void()> runnable);
    SceneObject* GetRootLayout();

private:
    Host::Activity* currentActivity = nullptr;
};

namespace LogUtils {
void print(std::string_view text);
}

namespace ToastUtils {
/// Toasts are switched off.
inline void showToast(std::string_view /*text*/) {}
}  // namespace ToastUtils

struct OnLmInitListenerProxy final : AdSdk::InitListener {
    void onSucceed() override { LogUtils::print("初始化成功"); }
    void onFailed(const std::string& msg) override { LogUtils::print("初始化失败，" + msg); }
};

}  // namespace Lumenet
