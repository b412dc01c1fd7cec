#include "online/play_fab_connector.h"

#include "core/config.h"
#include "platform/accounts/device.h"
#include "platform/base/log.h"
#include "platform/devices/profile.h"

namespace PlayFabIntegration::API {
namespace {

constexpr const char* WhiteSpace = " \t\r\n";

void LogError(const Backend::Error& error) { Log::Error("{}", error.message); }

Backend::DeviceLogin CustomIdLogin(const std::string& titleId) {
    return {.titleId = titleId, .deviceId = Device::UniqueIdentifier(), .createAccount = true};
}

}  // namespace

PlayFabConnector::PlayFabConnector() {
    if (Kordo::config) Backend::titleId = Kordo::config->networkOptions.playFabTitleId;
}

std::string PlayFabConnector::RoomApplicationId() {
    std::string id = Kordo::config ? Kordo::config->networkOptions.photonApplicationId : "";
    id.erase(0, id.find_first_not_of(WhiteSpace));
    id.erase(id.find_last_not_of(WhiteSpace) + 1);
    return id;
}

void PlayFabConnector::GetPhotonAuthenticationToken(Backend::OnResult<Backend::RoomTokenResult> onToken,
                                                    Backend::OnError onError) {
    Backend::Send(Backend::GetRoomToken{RoomApplicationId()}, std::move(onToken), std::move(onError));
}

void PlayFabConnector::Login(OnLogin onLogin, Backend::OnError onError) {
    Backend::DeviceLogin request = CustomIdLogin(Backend::titleId);
    if (CurrentProfile() == Profile::Touch) {
        request.kind =
            Device::OperatingSystem().starts_with("iOS") ? Backend::DeviceKind::Ios : Backend::DeviceKind::Android;
        request.deviceModel = Device::Model();
        request.operatingSystem = Device::OperatingSystem();
    }
    Backend::Send(request, std::move(onLogin), std::move(onError));
}

void PlayFabConnector::Login(const std::string& username, const std::string& password, OnLogin onLogin,
                             Backend::OnError onError) {
    Backend::Send(Backend::PasswordLogin{Backend::titleId, username, password}, std::move(onLogin), std::move(onError));
}

void PlayFabConnector::Register(const std::string& username, const std::string& email, const std::string& displayName,
                                const std::string& password, OnLogin onRegistered, Backend::OnError onError) {
    const Backend::Registration request{.titleId = Backend::titleId,
                                        .username = username,
                                        .email = email,
                                        .displayName = displayName,
                                        .password = password,
                                        .requireBothUsernameAndEmail = false};
    Backend::Send(request, std::move(onRegistered), std::move(onError));
}

void PlayFabConnector::ChkLoginAndAction(std::function<void()> aAct) {
    if (IsLogged()) return aAct();
    Backend::Send(
        CustomIdLogin(FTitle), [aAct](const Backend::LoginResult&) { aAct(); }, LogError);
}

void PlayFabConnector::GetTitle(const std::string& aKey, std::function<void(const std::string&)> aAct) {
    const auto onData = [aKey, aAct](const Backend::TitleDataResult& result) {
        const auto entry = result.data.find(aKey);
        if (entry == result.data.end()) return Log::Error("The title has no data under \"{}\".", aKey);
        aAct(entry->second);
    };
    ChkLoginAndAction([aKey, onData] { Backend::Send(Backend::GetTitleData{{aKey}}, onData, LogError); });
}

}  // namespace PlayFabIntegration::API
