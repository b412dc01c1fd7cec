/*
 * Runs every POST on a thread of its own and hands the answer back on the main thread. HttpPost
 * builds the request and puts its future, with the callback, into one shared list. At the start of
 * a frame DeliverAnswers polls that list without waiting, calls back for what is ready and drops
 * the entry. The list has no lock, so HttpPost must be called on the main thread; the worker gets
 * copies and touches nothing shared.
 */
#include "platform/accounts/http_post.h"

#include <httplib.h>

#include <future>
#include <list>
#include <utility>

#include "platform/accounts/server_address.h"
#include "platform/scene/main_loop.h"
#include "platform/storage/deployment.h"

namespace {

using namespace std::chrono_literals;

constexpr auto ConnectLimit = 3s;
constexpr auto AnswerLimit = 8s;
constexpr std::size_t MaxAnswerBytes = 4 << 20;

struct Exchange {
    std::future<HttpAnswer> answer;
    std::function<void(const HttpAnswer&)> onAnswer;
};

// A list, because a callback may post again: appending leaves the iterator in DeliverAnswers
// valid.
std::list<Exchange> exchanges;

void DeliverAnswers() {
    for (auto exchange = exchanges.begin(); exchange != exchanges.end();) {
        const bool isAnswered = exchange->answer.wait_for(0s) == std::future_status::ready;
        if (isAnswered) exchange->onAnswer(exchange->answer.get());
        exchange = isAnswered ? exchanges.erase(exchange) : std::next(exchange);
    }
}

void JoinMainLoop() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    // A server that hangs up must not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    MainLoop::OnFrameBegin.Subscribe(DeliverAnswers);
    // A future from std::async waits for its thread when destroyed, so shutdown waits for requests
    // under way and drops their callbacks uncalled.
    MainLoop::OnShutdown.Subscribe([] { exchanges.clear(); });
}

HttpAnswer Perform(const std::string& origin, const std::string& certificate, httplib::Request request) {
    httplib::Client client(origin);
    client.set_connection_timeout(ConnectLimit);
    client.set_read_timeout(AnswerLimit);
    if (!certificate.empty()) client.set_ca_cert_path(certificate);

    std::string body;
    // Returning false makes httplib break off, so an answer above 4 << 20 = 4194304 bytes ends as
    // status 0, not as a truncated body.
    request.content_receiver = [&body](const char* bytes, std::size_t size, std::uint64_t, std::uint64_t) {
        return body.append(bytes, size).size() <= MaxAnswerBytes;
    };
    const httplib::Result result = client.send(request);
    if (!result) return {0, "No answer from " + origin + ": " + httplib::to_string(result.error())};
    return {result->status, body};
}

}  // namespace

void HttpPost(const std::string& path, const std::string& session, const std::string& json,
              std::function<void(const HttpAnswer&)> onAnswer) {
    JoinMainLoop();
    httplib::Request request;
    request.method = "POST";
    request.path = path;
    request.body = json;
    request.set_header("Content-Type", "application/json");
    if (!session.empty()) request.set_header("Authorization", "Bearer " + session);

    const std::string origin = (Deployment::Flag("server.https") ? "https://" : "http://") + ServerAddress().Text();
    exchanges.push_back(
        {std::async(std::launch::async, Perform, origin, Deployment::Text("server.certificate"), request),
         std::move(onAnswer)});
}
