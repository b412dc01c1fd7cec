/*
 * Sends typed requests to the account server and turns each answer into a result or an error for
 * the caller. A successful login leaves its session in current and a way to repeat itself in
 * repeatLogin; Send uses the first for ordinary requests and the second when the server no longer
 * accepts that session.
 */
#include "platform/accounts/backend.h"

#include "platform/accounts/http_post.h"
#include "platform/wire/json.h"

namespace Backend {
namespace {

constexpr int StatusOk = 200;

LoginResult current;
/// Sends the last successful login once more.
std::function<void(OnResult<LoginResult>, OnError)> repeatLogin;

// Status 0 means that no HTTP answer came, and the body then holds the reason. Status 200 gets
// here only if the result could not be parsed, so it becomes Unknown, as does an error body that
// cannot be read.
Error ErrorOf(const HttpAnswer& answer) {
    if (answer.status == 0) return {ErrorCode::ConnectionError, answer.body};
    const std::optional<Error> error = answer.status == StatusOk ? std::nullopt : wire::FromJson<Error>(answer.body);
    return error.value_or(Error{ErrorCode::Unknown, "The server's answer cannot be read."});
}

template <class Request>
void LogIn(const Request& request, const OnResult<LoginResult>& onResult, const OnError& onError) {
    const auto begin = [request, onResult](const LoginResult& result) {
        // Stored before onResult runs, so a request sent from that callback already uses the new
        // session.
        current = result;
        repeatLogin = [request](const OnResult<LoginResult>& again, const OnError& failed) {
            // The account exists once registration has succeeded, so the repeat logs in with the
            // same name and password instead of registering again.
            if constexpr (std::same_as<Request, Registration>) {
                LogIn(PasswordLogin{request.titleId, request.username, request.password}, again, failed);
            } else {
                LogIn(request, again, failed);
            }
        };
        if (onResult) onResult(result);
    };
    SendAs<Request>("", request, begin, onError);
}

}  // namespace

template <class Request>
void SendAs(const std::string& session, const Request& request, OnResult<typename Request::Result> onResult,
            OnError onError) {
    HttpPost(Request::Path, session, wire::ToJson(request), [onResult, onError](const HttpAnswer& answer) {
        const auto result =
            answer.status == StatusOk ? wire::FromJson<typename Request::Result>(answer.body) : std::nullopt;
        if (result && onResult) onResult(*result);
        if (!result && onError) onError(ErrorOf(answer));
    });
}

template <class Request>
void Send(const Request& request, OnResult<typename Request::Result> onResult, OnError onError) {
    if constexpr (std::same_as<typename Request::Result, LoginResult>) {
        LogIn(request, onResult, onError);
    } else {
        SendAs(current.session, request, onResult, [=](const Error& error) {
            if (error.code == ErrorCode::NotAuthenticated && repeatLogin) {
                // The second attempt goes through SendAs, not Send, so another NotAuthenticated
                // reaches onError instead of starting a further login.
                repeatLogin([=](const LoginResult& login) { SendAs(login.session, request, onResult, onError); },
                            onError);
            } else if (onError) {
                onError(error);
            }
        });
    }
}

// Stays true after the server has dropped the session, since current is only ever replaced by a
// new login.
bool IsLoggedIn() { return !current.session.empty(); }

const std::string& PlayerId() { return current.playerId; }

// The template bodies are in this source file, so a request type without a line below compiles
// elsewhere but fails to link.
#define KORDO_BACKEND_REQUEST(Request)                                      \
    template void Send(const Request&, OnResult<Request::Result>, OnError); \
    template void SendAs(const std::string&, const Request&, OnResult<Request::Result>, OnError)

KORDO_BACKEND_REQUEST(DeviceLogin);
KORDO_BACKEND_REQUEST(PasswordLogin);
KORDO_BACKEND_REQUEST(Registration);
KORDO_BACKEND_REQUEST(GetRoomToken);
KORDO_BACKEND_REQUEST(GetTitleData);
KORDO_BACKEND_REQUEST(GetCatalog);
KORDO_BACKEND_REQUEST(GetPlayerInfo);
KORDO_BACKEND_REQUEST(GetCharacters);
KORDO_BACKEND_REQUEST(GrantCharacter);
KORDO_BACKEND_REQUEST(GetCharacterInventory);

}  // namespace Backend
