/// The client of the login service. Requests run in the background; exactly one of a request's two callbacks is
/// called, on the main thread at the start of a later frame.
#pragma once

#include <functional>

#include "platform/wire/account_records.h"

namespace Backend {

template <class Result>
using OnResult = std::function<void(const Result&)>;
using OnError = std::function<void(const Error&)>;

/// The process-wide title, for callers to put into their logins.
inline std::string titleId;

/// Any request of account_records.h. A login starts the process-wide session, which the others use; when the server
/// has forgotten it, the login is repeated once by itself.
template <class Request>
void Send(const Request& request, OnResult<typename Request::Result> onResult, OnError onError);

/// Like Send, in a session of the caller's own; it leaves the process-wide one alone.
template <class Request>
void SendAs(const std::string& session, const Request& request, OnResult<typename Request::Result> onResult,
            OnError onError);

bool IsLoggedIn();
/// Empty before a login.
const std::string& PlayerId();

}  // namespace Backend
