/// The game's wrappers of the operations service. Each hands its call to the thread that the service wants it on.
#pragma once

#include <memory>

#include "platform/base/enum.h"
#include "platform/sdk/operations_sdk.h"

namespace cn::morvane::operate {

namespace OrrinAndroid {
inline Host::Activity& GetOrrinActivity() { return Host::Activity::Current(); }
/// The application tells of each activity that starts.
inline Event<Host::Activity&>& GetApplication() { return Host::OnActivityStarted; }
inline void RunOnUiThread(std::function<void()> runnable) { GetOrrinActivity().RunOnUiThread(std::move(runnable)); }
}  // namespace OrrinAndroid

struct OperateConfig {
    KORDO_NESTED_ENUM(PopLogoStyle, POPLOGOSTYLE_ONE, POPLOGOSTYLE_TWO, POPLOGOSTYLE_THREE, POPLOGOSTYLE_FOUR);
    KORDO_NESTED_ENUM(PopWinPosition, POS_LEFT, POS_BOTTOM, POS_RIGHT, POS_TOP);

    class Builder {
    public:
        Builder& SetGameKey(std::string key);
        Builder& SetDebugEnabled(bool enabled);
        Builder& SetOrientation(int orientation);
        Builder& SetPopLogoStyle(PopLogoStyle style);
        Builder& SetPopWinPosition(PopWinPosition position);
        Builder& CompatNotch(bool compatible);
        OperateConfig Build() const { return {JavaObejct}; }

    private:
        OperationsSdk::Config JavaObejct;
    };

    OperationsSdk::Config JavaObejct;
};

struct OpeResultListener {
    virtual ~OpeResultListener() = default;
    virtual void OnResult(int code, const std::string& msg) = 0;
};

namespace ExclusiveAgent {

struct OnInitGlobalListener {
    virtual ~OnInitGlobalListener() = default;
    virtual void OnInitFinished() = 0;
    virtual void OnActivationState(int state, const std::string& msg) = 0;
};

void Init(const OperateConfig& config, const std::shared_ptr<OnInitGlobalListener>& listener);
void UseActivityCode(const std::string& id, const std::string& code,
                     const std::shared_ptr<OpeResultListener>& listener);
void UseGiftCode(const std::string& id, const std::string& code, const std::shared_ptr<OpeResultListener>& listener);

}  // namespace ExclusiveAgent

class OperateCenter {
public:
    struct OnQuitGameListener {
        virtual ~OnQuitGameListener() = default;
        virtual void OnQuitGame(bool shouldQuit) = 0;
    };

    static OperateCenter& GetInstance();
    void ShouldQuitGame(const std::shared_ptr<OnQuitGameListener>& listener) const;
};

namespace OperateAction {

/// What Perform gives when the service does not answer.
inline constexpr int NoAnswer = 37;

void Support(const std::string& key, const std::shared_ptr<OpeResultListener>& listener);
/// Blocks until the interface thread has answered.
int Perform(const std::string& key);

}  // namespace OperateAction

namespace FixBlackScreenHelper {
/// Makes the game resume whenever one of the service's own pages closes. Only the first call acts.
void FixBlackScreen();
}  // namespace FixBlackScreenHelper

}  // namespace cn::morvane::operate
