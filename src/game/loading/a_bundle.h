/// Loading a named bundle in the background, with progress, trying again until it works.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/bundle.h"
#include "platform/scene/routine.h"

class Texture;

namespace ABundleVal {

/// With a trailing slash.
std::string Bundle_Dir();
inline constexpr const char* Bundle_Ext = ".orrin3d";
inline constexpr const char* GlobalInfoName = "GlobalInfo";
inline constexpr const char* StartConfigName = "StartConfig";
inline constexpr const char* CharacterName = "character";
inline constexpr const char* LoadingName = "Loading";
inline constexpr const char* CharacterMoveName = "characters_moves";
inline constexpr const char* AudioName = "Audio";

inline std::string PathOf(const std::string& name) { return Bundle_Dir() + name + Bundle_Ext; }

}  // namespace ABundleVal

/// In the bundle "Loading": how many pictures the loading screen has.
class ABundleData : public Asset {
public:
    int LoadingNum = 0;
    KORDO_FIELDS(LoadingNum)
};

/// In each of the bundles "Loading_0" and on: one picture.
class ABundleLoadingData : public Asset {
public:
    Ref<Texture> Loading;
    KORDO_FIELDS(Loading)
};

template <class T>
using ABundleResule = std::function<void(const Ref<T>&)>;
/// 0..1, rising within one attempt.
using ABundleProgress = std::function<void(float)>;

namespace ABundle {

/// The running requests.
inline std::vector<std::shared_ptr<BundleRequest>> AssetList;
/// The program is quitting: no load delivers a result any more.
inline bool IsGameEnd = false;

void DoGameEnd();

struct Order {
    std::string name;
    /// Hands the wanted asset over. False when the bundle has none.
    std::function<bool(BundleRequest&)> deliver;
    ABundleProgress progress;
    /// Whether the assets are made, and the file is read, in steps with progress.
    bool isAssetsAsync = true;
    bool isAsync = true;
};
Routine Load(Order order);

/// Gives the bundle's first asset of that type to the callback. A missing, damaged or stalled bundle, or one without
/// such an asset, is logged and tried again, without end. Start the routine on the manager.
template <class T>
Routine LoadAssetBundle(std::string aName, ABundleResule<T> aFunResule, ABundleProgress aFunProgress = {},
                        bool isAssetsAsync = true, bool isAsync = true) {
    auto deliver = [result = std::move(aFunResule)](BundleRequest& bundle) {
        const Ref<T> asset = bundle.First<T>();
        if (asset) result(asset);
        return asset != nullptr;
    };
    return Load({std::move(aName), std::move(deliver), std::move(aFunProgress), isAssetsAsync, isAsync});
}

/// Blocks, and tries once. Null when that fails.
template <class T>
Ref<T> LoadAtOnce(const std::string& name) {
    return BundleRequest(ABundleVal::PathOf(name)).First<T>();
}

}  // namespace ABundle
