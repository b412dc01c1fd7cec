/// What the folders below the game see of the manager object that every scene carries: the object that owns the run's
/// routines and subscriptions, and what it keeps for the screens. The game's `KordoManager` is the one such object; it
/// makes the first of them `Ins` when it is created.
#pragma once

#include <array>
#include <string>

#include "platform/content/asset.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class CharacterInfo;
class KordoScreen;
class Texture;

class KordoManagerBase : public Component {
public:
    Template<KordoScreen> loadingScreen;
    /// Skips the version check of the online login.
    bool IsOnlineDebugLogin = false;

    /// Each player's character as it was before the fighter made its own copy.
    Ref<CharacterInfo> OriPlayer1Character;
    Ref<CharacterInfo> OriPlayer2Character;

    /// Of the full configuration, 0..1.
    float LoadingProgress = 0;
    /// The next picture for the loading screen, which takes it and asks for another.
    Ref<Texture> LoadingBG;

    /// The two fighters' names online.
    std::array<std::string, 2> PlayerSteamID;

    /// Starts to load the next picture into LoadingBG.
    virtual void LoadLoadingBG() = 0;
};

namespace Kordo {

/// The first manager object of the run.
inline Handle<KordoManagerBase> Ins;

/// The notice screen also shows the opening message.
inline bool doDisplayOpeningMsg = false;

}  // namespace Kordo
