/// Posting JSON to the server in the background.
#pragma once

#include <functional>
#include <string>

struct HttpAnswer {
    /// 0 when there was no answer; `body` then says why.
    int status = 0;
    std::string body;
};

/// Uses HTTPS when the deployment setting "server.https" is on, trusting "server.certificate" or else the system's
/// authorities. `onAnswer` runs on the main thread at the start of a later frame.
void HttpPost(const std::string& path, const std::string& session, const std::string& json,
              std::function<void(const HttpAnswer&)> onAnswer);
