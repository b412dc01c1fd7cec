#include "platform/content/bundle.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/content/library.h"
#include "platform/scene/main_loop.h"

namespace {

/// Each of the two stages is spread over this many frames, whatever the bundle's size and the machine's speed.
constexpr std::size_t FramesPerStage = 4;

std::size_t ShareOf(std::size_t total) { return total / FramesPerStage + 1; }

float Fraction(std::size_t done, std::size_t total) {
    return total == 0 ? 1 : static_cast<float>(done) / static_cast<float>(total);
}

}  // namespace

struct BundleRequest::Transfer {
    void Advance() {
        if (!error.empty()) return;
        if (!isRead) return ReadMore();
        if (isLoadingAssets) LoadUpTo(loadedCount + ShareOf(allIds.size()));
    }

    void ReadMore() {
        const std::size_t count = std::min(ShareOf(bytes.size()), bytes.size() - readCount);
        for (std::size_t done = 0; done < count;) {
            const ssize_t size = read(file, bytes.data() + readCount + done, count - done);
            if (size < 0 && errno == EINTR) continue;
            if (size <= 0) {
                error = "Cannot read " + path;
                isNetworkError = true;
                return;
            }
            done += static_cast<std::size_t>(size);
        }
        readCount += count;
        if (readCount == bytes.size()) Unpack();
    }

    void Unpack() {
        std::optional<Node> package = Node::Decode(bytes);
        if (!package) {
            error = path + " is damaged";
            return;
        }
        for (const Node& id : (*package)["main"].items) mainIds.push_back(id.text);
        for (const Node& document : (*package)["documents"].items) allIds.push_back(document.key);
        Library::Instance().AddPackage(*package);
        isRead = true;
    }

    void LoadUpTo(std::size_t count) {
        for (; loadedCount < std::min(count, allIds.size()); ++loadedCount) Content::LoadAsset(allIds[loadedCount]);
    }

    std::string path;
    std::string error;
    bool isHttpError = false;
    bool isNetworkError = false;
    int file = -1;
    std::string bytes;
    std::size_t readCount = 0;
    bool isRead = false;
    std::vector<std::string> mainIds;
    std::vector<std::string> allIds;
    std::size_t loadedCount = 0;
    bool isLoadingAssets = false;
    SubscriptionId subscription = 0;
};

BundleRequest::BundleRequest(const std::string& path) : transfer(std::make_unique<Transfer>()) {
    transfer->path = path;
    Files::Fault fault = Files::Fault::None;
    transfer->file = Files::OpenForReading(path, fault);
    struct stat status {};
    if (transfer->file < 0 || fstat(transfer->file, &status) != 0) {
        transfer->error = fmt::format("Cannot open {}: it {}", path,
                                      Files::Describe(fault == Files::Fault::None ? Files::Fault::Failed : fault));
        transfer->isHttpError = true;
        return;
    }
    transfer->bytes.resize(static_cast<std::size_t>(status.st_size));
    transfer->subscription = MainLoop::OnFrameBegin.Subscribe([this] { transfer->Advance(); });
}

BundleRequest::~BundleRequest() {
    MainLoop::OnFrameBegin.Unsubscribe(transfer->subscription);
    if (transfer->file >= 0) close(transfer->file);
}

const std::string& BundleRequest::Error() const { return transfer->error; }

bool BundleRequest::IsHttpError() const { return transfer->isHttpError; }

bool BundleRequest::IsNetworkError() const { return transfer->isNetworkError; }

float BundleRequest::ReadProgress() const {
    return transfer->readCount == 0 ? 0 : Fraction(transfer->readCount, transfer->bytes.size());
}

bool BundleRequest::IsRead() const { return transfer->isRead; }

void BundleRequest::LoadAssets() { transfer->isLoadingAssets = true; }

float BundleRequest::AssetProgress() const {
    return IsRead() ? Fraction(transfer->loadedCount, transfer->allIds.size()) : 0;
}

bool BundleRequest::AreAssetsLoaded() const { return IsRead() && transfer->loadedCount == transfer->allIds.size(); }

std::vector<Ref<Asset>> BundleRequest::Assets() {
    while (Error().empty() && !IsRead()) transfer->ReadMore();
    transfer->LoadUpTo(transfer->allIds.size());
    std::vector<Ref<Asset>> assets;
    for (const std::string& id : transfer->mainIds) {
        if (Ref<Asset> asset = Content::LoadAsset(id)) assets.push_back(std::move(asset));
    }
    return assets;
}
