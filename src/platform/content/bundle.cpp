/*
 * Reads a bundle file and loads its assets in small shares, driven by a subscription to the start
 * of each frame. Transfer holds all the state: first ReadMore fills `bytes`, then Unpack hands the
 * documents to the Library, and after LoadAssets is called LoadUpTo turns them into assets. An
 * error stops the progress for good. Assets skips the pacing and finishes the remaining work in
 * one call.
 */
#include "platform/content/bundle.h"

#include <filesystem>
#include <fstream>

#include "platform/base/log.h"
#include "platform/content/library.h"
#include "platform/scene/main_loop.h"

namespace {

/// Each of the two stages is spread over this many frames, whatever the bundle's size and the machine's speed.
constexpr std::size_t FramesPerStage = 4;

// Rounding down and adding one makes four shares cover any total, and a share is never zero. For
// 1000 bytes the shares are 251, 251, 251 and the last 247.
std::size_t ShareOf(std::size_t total) { return total / FramesPerStage + 1; }

// An empty total counts as complete, so a bundle without documents reaches full asset progress.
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
        // `bytes` has the size the file had when opened, so a file that has shrunk since then ends
        // in a short read and this error.
        if (!file.read(bytes.data() + readCount, static_cast<std::streamsize>(count))) {
            error = "Cannot read " + path;
            isNetworkError = true;
            return;
        }
        readCount += count;
        if (readCount == bytes.size()) Unpack();
    }

    void Unpack() {
        std::optional<Node> package = Node::Decode(bytes);
        // The digest at the end covers the whole package, so decoding has to wait for the last
        // byte. A damaged bundle sets neither of the two error flags.
        if (!package) {
            error = path + " is damaged";
            return;
        }
        for (const Node& id : (*package)["main"].items) mainIds.push_back(id.text);
        // The ids are collected before AddPackage, which takes the documents out of the package.
        for (const Node& document : (*package)["documents"].items) allIds.push_back(document.key);
        Library::Instance().AddPackage(*package);
        isRead = true;
    }

    void LoadUpTo(std::size_t count) {
        // An asset that fails to load is counted too, so full progress means that each one was
        // tried.
        for (; loadedCount < std::min(count, allIds.size()); ++loadedCount) Content::LoadAsset(allIds[loadedCount]);
    }

    std::string path;
    std::string error;
    bool isHttpError = false;
    bool isNetworkError = false;
    std::ifstream file;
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
    // Only a plain file is opened: opening a pipe would wait for a writer.
    std::error_code failure;
    if (std::filesystem::is_regular_file(path, failure)) transfer->file.open(path, std::ios::binary);
    const std::uintmax_t size = transfer->file.is_open() ? std::filesystem::file_size(path, failure) : 0;
    // `failure` is tested before the resize because file_size returns a huge value on error. A
    // folder sets no `failure`, only leaves the stream closed.
    if (failure || !transfer->file.is_open()) {
        transfer->error = "Cannot open " + path;
        transfer->isHttpError = true;
        return;
    }
    transfer->bytes.resize(size);
    // The callback holds `this`, which stays valid because a request cannot be copied or moved and
    // its destructor unsubscribes.
    transfer->subscription = MainLoop::OnFrameBegin.Subscribe([this] { transfer->Advance(); });
}

BundleRequest::~BundleRequest() { MainLoop::OnFrameBegin.Unsubscribe(transfer->subscription); }

const std::string& BundleRequest::Error() const { return transfer->error; }

bool BundleRequest::IsHttpError() const { return transfer->isHttpError; }

bool BundleRequest::IsNetworkError() const { return transfer->isNetworkError; }

float BundleRequest::ReadProgress() const {
    // Without this test an empty file would show as fully read before the first frame.
    return transfer->readCount == 0 ? 0 : Fraction(transfer->readCount, transfer->bytes.size());
}

bool BundleRequest::IsRead() const { return transfer->isRead; }

// May be called before the file is read: Advance looks at the flag only afterwards.
void BundleRequest::LoadAssets() { transfer->isLoadingAssets = true; }

float BundleRequest::AssetProgress() const {
    // `allIds` is empty until the file is read, which Fraction would report as complete.
    return IsRead() ? Fraction(transfer->loadedCount, transfer->allIds.size()) : 0;
}

bool BundleRequest::AreAssetsLoaded() const { return IsRead() && transfer->loadedCount == transfer->allIds.size(); }

// Blocks until done. After an error both id lists are empty, so the result is empty; main assets
// that cannot be loaded are left out.
std::vector<Ref<Asset>> BundleRequest::Assets() {
    while (Error().empty() && !IsRead()) transfer->ReadMore();
    transfer->LoadUpTo(transfer->allIds.size());
    std::vector<Ref<Asset>> assets;
    for (const std::string& id : transfer->mainIds) {
        if (Ref<Asset> asset = Content::LoadAsset(id)) assets.push_back(std::move(asset));
    }
    return assets;
}
