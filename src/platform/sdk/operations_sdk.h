/// The publisher's operations service: the quit dialog, its pages and promotional codes. This one is local: its pages
/// are the web addresses of the deployment, and it knows no codes. Answers come on the main thread in a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/host.h"

namespace OperationsSdk {

enum ResultCode { Success, NotInitialized, Unsupported, UnknownCode };
using OnResult = std::function<void(int code, const std::string& msg)>;

struct Config {
    std::string gameKey;
    bool debugEnabled = false;
    int orientation = 0;
    /// Both by name.
    std::string popLogoStyle;
    std::string popWinPosition;
    bool compatNotch = false;
};

void Init(Host::Activity& activity, const Config& config, std::function<void()> onInitFinished,
          OnResult onActivationState);
/// What the service was started with; nothing before.
const std::optional<Config>& StartedWith();

/// Asks the player, also before Init. While another page is in front, the answer is no.
void ShouldQuitGame(Host::Activity& activity, std::function<void(bool quit)> onAnswer);

void Support(const std::string& key, OnResult onResult);
/// A ResultCode; nothing when the call itself fails, as it does before Init.
std::optional<int> Perform(const std::string& key);

void UseActivityCode(const std::string& id, const std::string& code, OnResult onResult);
void UseGiftCode(const std::string& id, const std::string& code, OnResult onResult);

}  // namespace OperationsSdk
