/*
 * Passes the game's calls on to OperationsSdk and turns its callbacks back into listener calls.
 * Starting, quitting and the actions are posted to the interface thread, with arguments and
 * listeners captured by copy because the caller may have returned by the time they run. The two
 * code redemptions are called directly on the caller's thread. Perform alone waits for its result.
 */
#include "services/operations/operate.h"

#include <atomic>
#include <future>

namespace cn::morvane::operate {
namespace {

using OrrinAndroid::GetOrrinActivity;
using OrrinAndroid::RunOnUiThread;
using Builder = OperateConfig::Builder;

// The returned function shares ownership of the listener, so callers can pass a temporary and
// forget it. The listener must not be null, as it is not tested.
OperationsSdk::OnResult ForwardTo(const std::shared_ptr<OpeResultListener>& listener) {
    return [listener](int code, const std::string& msg) { listener->OnResult(code, msg); };
}

}  // namespace

Builder& Builder::SetGameKey(std::string key) {
    JavaObejct.gameKey = std::move(key);
    return *this;
}

Builder& Builder::SetDebugEnabled(bool enabled) {
    JavaObejct.debugEnabled = enabled;
    return *this;
}

Builder& Builder::SetOrientation(int orientation) {
    JavaObejct.orientation = orientation;
    return *this;
}

Builder& Builder::SetPopLogoStyle(PopLogoStyle style) {
    // Handed over as the enumerator's name, so renaming an enumerator changes what the service
    // receives. The same holds for the window position.
    JavaObejct.popLogoStyle = Name(style);
    return *this;
}

Builder& Builder::SetPopWinPosition(PopWinPosition position) {
    JavaObejct.popWinPosition = Name(position);
    return *this;
}

Builder& Builder::CompatNotch(bool compatible) {
    JavaObejct.compatNotch = compatible;
    return *this;
}

void ExclusiveAgent::Init(const OperateConfig& config, const std::shared_ptr<OnInitGlobalListener>& listener) {
    RunOnUiThread([config, listener] {
        OperationsSdk::Init(
            GetOrrinActivity(), config.JavaObejct, [listener] { listener->OnInitFinished(); },
            [listener](int state, const std::string& msg) { listener->OnActivationState(state, msg); });
    });
}

void ExclusiveAgent::UseActivityCode(const std::string& id, const std::string& code,
                                     const std::shared_ptr<OpeResultListener>& listener) {
    OperationsSdk::UseActivityCode(id, code, ForwardTo(listener));
}

void ExclusiveAgent::UseGiftCode(const std::string& id, const std::string& code,
                                 const std::shared_ptr<OpeResultListener>& listener) {
    OperationsSdk::UseGiftCode(id, code, ForwardTo(listener));
}

OperateCenter& OperateCenter::GetInstance() {
    static OperateCenter instance;
    return instance;
}

void OperateCenter::ShouldQuitGame(const std::shared_ptr<OnQuitGameListener>& listener) const {
    RunOnUiThread([listener] {
        OperationsSdk::ShouldQuitGame(GetOrrinActivity(), [listener](bool quit) { listener->OnQuitGame(quit); });
    });
}

void OperateAction::Support(const std::string& key, const std::shared_ptr<OpeResultListener>& listener) {
    RunOnUiThread([key, listener] { OperationsSdk::Support(key, ForwardTo(listener)); });
}

int OperateAction::Perform(const std::string& key) {
    // Shared because std::function needs a copyable callable and a promise can only be moved.
    const auto answer = std::make_shared<std::promise<int>>();
    std::future<int> result = answer->get_future();
    // An empty answer becomes NoAnswer, so the caller gets 37.
    RunOnUiThread([key, answer] { answer->set_value(OperationsSdk::Perform(key).value_or(NoAnswer)); });
    // The interface thread must not be waiting for the calling thread at this point, or neither
    // would go on.
    return result.get();
}

void FixBlackScreenHelper::FixBlackScreen() {
    static std::atomic<bool> isRegistered = false;
    // exchange gives the previous value: false for the first call, which goes on to subscribe, and
    // true for later ones. As it is one atomic step, two threads cannot both subscribe.
    if (isRegistered.exchange(true)) return;
    OrrinAndroid::GetApplication().Subscribe([](Host::Activity& activity) {
        // The event reports other activities too; only the start of the game's own may resume the
        // player.
        if (&activity != &GetOrrinActivity()) return;
        activity.ResumePlayer();
        activity.WindowFocusChanged(true);
    });
}

}  // namespace cn::morvane::operate
