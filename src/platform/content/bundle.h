/// Loading one bundle file in steps, with progress.
#pragma once

#include <string>
#include <vector>

#include "platform/content/asset.h"

/// Reads a bundle over several frames. Dropping the request abandons the read; loaded assets stay.
class BundleRequest {
public:
    /// Starts to read the file. A missing, unreadable or damaged one sets Error().
    explicit BundleRequest(const std::string& path);
    ~BundleRequest();
    BundleRequest(const BundleRequest&) = delete;
    BundleRequest& operator=(const BundleRequest&) = delete;

    /// Empty while all is well.
    const std::string& Error() const;
    /// The path gave nothing to read: there is no file, it is not a plain file (a folder, a pipe, a device), or it
    /// may not be read.
    bool IsHttpError() const;
    /// The file was opened, but reading it broke off before its end.
    bool IsNetworkError() const;
    /// How much of the file is read, 0..1.
    float ReadProgress() const;
    bool IsRead() const;

    /// Once the file is read: starts to turn its documents into assets.
    void LoadAssets();
    float AssetProgress() const;
    bool AreAssetsLoaded() const;

    /// The assets that content marks with this bundle's name, in id order. Loads at once whatever is not loaded yet.
    std::vector<Ref<Asset>> Assets();
    /// The first of them with that type, or null. A template is a TemplateAsset.
    template <class T>
    Ref<T> First() {
        for (const Ref<Asset>& asset : Assets()) {
            if (Ref<T> match = std::dynamic_pointer_cast<T>(asset)) return match;
        }
        return nullptr;
    }

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer;
};
