/*
 * Loads a bundle in a coroutine and tries again until the caller has accepted its contents or the
 * game ends. Load makes one Attempt per try, which reads the file, optionally loads the assets and
 * then delivers. AssetList alone owns the requests, and DoGameEnd empties it at once, so after
 * each wait IsGameEnd must be tested before a request is touched.
 */
#include "game/loading/a_bundle.h"

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"

std::string ABundleVal::Bundle_Dir() { return Application::contentFolder + "/"; }

namespace ABundle {
namespace {

// Seconds.
constexpr float PollInterval = 0.5f;
// Counts from the last change in progress, not from the start, so a slow load that keeps moving is
// not cut off.
constexpr float StallLimit = 10;
constexpr float RetryDelay = 1;
// How long a delivered request still stays in AssetList.
constexpr float ReleaseDelay = 1;
constexpr float BlockingReadDelay = 0.1f;

/// The part of the progress that reading the file makes up, when the assets have a part too.
constexpr float ReadShare = 0.8f;

/// One try at a bundle. Its request is in AssetList for as long as it lives, or until the game ends.
class Attempt {
public:
    explicit Attempt(const Order& order) : order(order) {
        request = AssetList.emplace_back(std::make_shared<BundleRequest>(ABundleVal::PathOf(order.name)));
    }
    // After DoGameEnd the lock gives null and the list has already let go of the request, so
    // nothing is erased.
    ~Attempt() { std::erase(AssetList, request.lock()); }
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;

    Routine Run();
    bool HasFailed() const { return hasFailed; }
    /// The error text, what kind of failure it was, and how far the attempt got.
    std::string FailureLine() const;

private:
    struct Phase {
        bool (BundleRequest::*isDone)() const;
        float (BundleRequest::*progress)() const;
        /// The stretch of the whole progress that it covers.
        float from;
        float to;
    };

    // The reference stays good after the temporary pointer is gone only because AssetList holds
    // the request. Once the game has ended, this must not be called.
    BundleRequest& Request() const { return *request.lock(); }
    bool IsOver() const { return IsGameEnd || HasFailed(); }
    void Fail(std::string error);
    /// Takes over the request's error, if it has one.
    void CheckRequest();
    void Report(float progress) const;
    Routine Follow(Phase phase);
    Routine ReadWhole();

    const Order& order;
    std::weak_ptr<BundleRequest> request;
    /// Empty for a stall.
    std::string failure;
    // Kept apart from the text, since a stall or a network error can fail with no text at all.
    bool hasFailed = false;
    bool isLoadingAssets = false;
};

Routine Attempt::Run() {
    if (order.isAsync) {
        // With assets to follow, reading covers 0 to 0.8 and they cover 0.8 to 1. Without them,
        // reading covers the whole range. After a blocking read, which has already reported 1, the
        // asset phase runs from 1 to 1 so the progress never falls back.
        const Phase reading{&BundleRequest::IsRead, &BundleRequest::ReadProgress, 0,
                            order.isAssetsAsync ? ReadShare : 1};
        co_await Follow(reading);
    } else {
        co_await ReadWhole();
    }
    if (IsOver()) co_return;

    if (order.isAssetsAsync) {
        isLoadingAssets = true;
        Request().LoadAssets();
        const Phase making{&BundleRequest::AreAssetsLoaded, &BundleRequest::AssetProgress,
                           order.isAsync ? ReadShare : 1, 1};
        co_await Follow(making);
        if (IsOver()) co_return;
    }
    // A refusal counts as a failure like any other, so Load logs it and tries again.
    if (!order.deliver(Request())) Fail("The bundle has no asset of the type that was asked for.");
}

void Attempt::Fail(std::string error) {
    failure = std::move(error);
    hasFailed = true;
}

void Attempt::CheckRequest() {
    const BundleRequest& bundle = Request();
    if (!bundle.Error().empty() || bundle.IsHttpError() || bundle.IsNetworkError()) Fail(bundle.Error());
}

Routine Attempt::Follow(Phase phase) {
    float lastProgress = 0;
    float lastChange = Time::Now();
    while (!IsGameEnd) {
        // Errors are looked at before completion, so a request that ended in an error is not taken
        // for a finished one.
        CheckRequest();
        if (HasFailed()) co_return;
        const float progress = (Request().*phase.progress)();
        // Halfway through a phase from 0.8 to 1 this reports 0.9. It stands before the test for
        // completion so that the last value is reported too.
        Report(phase.from + (phase.to - phase.from) * progress);
        if ((Request().*phase.isDone)()) co_return;

        if (progress != lastProgress) {
            lastProgress = progress;
            lastChange = Time::Now();
        } else if (Time::Now() - lastChange > StallLimit) {
            co_return Fail("");
        }
        co_await Wait::Seconds(PollInterval);
    }
}

Routine Attempt::ReadWhole() {
    while (!IsGameEnd && Request().Error().empty() && !Request().IsRead()) co_await Wait::NextFrame();
    // No stall limit applies to the wait above. It can also end because the game did, and then
    // there is no request left to check.
    if (!IsGameEnd) CheckRequest();
    if (IsOver()) co_return;
    Report(1);
    co_await Wait::Seconds(BlockingReadDelay);
}

void Attempt::Report(float progress) const {
    if (order.progress) order.progress(progress);
}

std::string Attempt::FailureLine() const {
    const BundleRequest& bundle = Request();
    std::string line = failure.empty() ? "" : failure + " ";
    if (bundle.IsHttpError()) line += "isHttpError ";
    if (bundle.IsNetworkError()) line += "isNetworkError ";
    // No text and no flag means a stall. One at 0.4 while reading gives "Wait Too Long op:0.4" and
    // then the name.
    if (line.empty()) line = "Wait Too Long ";
    line += fmt::format("op:{} ", bundle.ReadProgress());
    if (isLoadingAssets) line += fmt::format("opAss:{} ", bundle.AssetProgress());
    return line + " " + order.name;
}

}  // namespace

void DoGameEnd() {
    // Tells suspended loads to stop when they next resume, instead of reaching for the requests
    // that are dropped here.
    IsGameEnd = true;
    AssetList.clear();
}

// The order is taken by value so that it lives in the coroutine, where each Attempt refers to it.
Routine Load(Order order) {
    co_await Wait::NextFrame();
    while (!IsGameEnd) {
        {
            Attempt attempt(order);
            co_await attempt.Run();
            if (IsGameEnd) co_return;
            if (!attempt.HasFailed()) {
                // The attempt is still alive during this wait, which keeps the request listed a
                // little longer for whoever received it.
                co_await Wait::Seconds(ReleaseDelay);
                co_return;
            }
            // Written before the next wait, as the line is read from the request and that could be
            // gone afterwards.
            Log::Write(Log::Level::Error, attempt.FailureLine());
            co_await Wait::NextFrame();
            Log::Info("Asset Unload {}", order.name);
            co_await Wait::NextFrame();
        }
        Log::Info("Asset Dispose {}", order.name);
        // The failed attempt has ended with its block, so its request has left AssetList before a
        // new one is added. The number of tries has no limit.
        co_await Wait::Seconds(RetryDelay);
        co_await Wait::NextFrame();
    }
}

}  // namespace ABundle
