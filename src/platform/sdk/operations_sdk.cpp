/*
 * Answers the operations calls locally, with the stored configuration serving as the sign that
 * Init has run. Most results pass through one helper that swaps in NotInitialized before Init and
 * posts the callback. Perform returns its result directly, and the quit question waits for a
 * dialog to close.
 */
#include "platform/sdk/operations_sdk.h"

#include "platform/base/log.h"
#include "platform/devices/web_page.h"
#include "platform/sdk/service_view.h"
#include "platform/storage/deployment.h"

namespace OperationsSdk {
namespace {

std::optional<Config> startedWith;

/// The page that an action code stands for; empty for none.
std::string PageOf(const std::string& key) {
    // The key is compared with the value of each setting, not its name: a key equal to the text of
    // "operations.gameDetail" gives "gameDetail", which Perform opens as "web.gameDetail". If both
    // settings hold the same text, "gameHub" wins.
    for (std::string page : {"gameHub", "gameDetail"}) {
        if (key == Deployment::Text("operations." + page)) return page;
    }
    return {};
}

void Answer(OnResult onResult, ResultCode code, std::string msg) {
    if (!startedWith) {
        code = NotInitialized;
        msg = "the service is not initialised";
    }
    Host::Post([onResult = std::move(onResult), code, msg] { onResult(code, msg); });
}

}  // namespace

void Init(Host::Activity&, const Config& config, std::function<void()> onInitFinished, OnResult onActivationState) {
    // Stored before Answer is called, which would otherwise report NotInitialized. The finished
    // callback is posted first, so it runs before the activation state.
    startedWith = config;
    Log::Info("Operations: started");
    Host::Post(std::move(onInitFinished));
    Answer(std::move(onActivationState), Success, "active");
}

const std::optional<Config>& StartedWith() { return startedWith; }

void ShouldQuitGame(Host::Activity&, std::function<void(bool quit)> onAnswer) {
    const auto answer = [onAnswer = std::move(onAnswer)](bool quit) { Host::Post([=] { onAnswer(quit); }); };
    ServiceView* dialog = ServiceView::OpenPage("Quit");
    // Without a dialog the game goes on, and the answer is still posted like any other.
    if (!dialog) return answer(false);
    dialog->OnClosed.Subscribe(answer);
}

void Support(const std::string& key, OnResult onResult) {
    const bool isKnown = !PageOf(key).empty();
    Answer(std::move(onResult), isKnown ? Success : Unsupported, isKnown ? "supported" : "unknown action");
}

std::optional<int> Perform(const std::string& key) {
    if (!startedWith) return std::nullopt;
    const std::string page = PageOf(key);
    if (page.empty()) return Unsupported;
    Log::Info("Operations: opening {}", page);
    WebPage::Open("web." + page);
    return Success;
}

void UseActivityCode(const std::string&, const std::string&, OnResult onResult) {
    // Before Init this reports NotInitialized instead.
    Answer(std::move(onResult), UnknownCode, "unknown activity code");
}

void UseGiftCode(const std::string&, const std::string&, OnResult onResult) {
    Answer(std::move(onResult), UnknownCode, "unknown gift code");
}

}  // namespace OperationsSdk
