/// The game's door to the login service. The session itself is the service client's, one for the whole process.
#pragma once

#include <functional>
#include <string>

#include "platform/accounts/backend.h"

namespace PlayFabIntegration::API {

class PlayFabConnector {
public:
    using OnLogin = Backend::OnResult<Backend::LoginResult>;

    /// Points the service client at the configured title.
    PlayFabConnector();
    virtual ~PlayFabConnector() = default;

    void Init(std::string aTitle) { FTitle = std::move(aTitle); }

    /// A token that proves the logged-in player to the room service.
    virtual void GetPhotonAuthenticationToken(Backend::OnResult<Backend::RoomTokenResult> onToken,
                                              Backend::OnError onError);
    virtual bool IsLogged() const { return Backend::IsLoggedIn(); }
    /// As this device, whose account is made on first use.
    virtual void Login(OnLogin onLogin, Backend::OnError onError);
    virtual void Login(const std::string& username, const std::string& password, OnLogin onLogin,
                       Backend::OnError onError);
    virtual void Register(const std::string& username, const std::string& email, const std::string& displayName,
                          const std::string& password, OnLogin onRegistered, Backend::OnError onError);

    /// Runs the action once there is a session. A failure is only logged.
    void ChkLoginAndAction(std::function<void()> aAct);
    /// Looks one key up in the title's data. A failure, or a key that is not there, is only logged.
    void GetTitle(const std::string& aKey, std::function<void(const std::string&)> aAct);

    /// The configured application of the room service, as tokens are made out to it.
    static std::string RoomApplicationId();

private:
    std::string FTitle;
};

}  // namespace PlayFabIntegration::API

using PlayFabIntegration::API::PlayFabConnector;
