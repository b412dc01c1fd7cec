/// The manager object that every scene carries. The first one stays for the whole run and drives the game; each later
/// one prepares its scene, runs the pending scene command and goes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/action.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class CharacterInfo;
class GlobalInfo;
class KordoScreen;
class Texture;

class KordoManager : public Component {
public:
    /// The full configuration: given by the scene, or else loaded after the title screen.
    Ref<GlobalInfo> Kordo_Config;
    /// The scene's background music.
    Ref<AudioClip> BG_Audio;
    /// What the notice and title screens need: given by the scene, or else loaded first of all.
    Ref<GlobalInfo> Start_Config;
    Template<KordoScreen> loadingScreen;
    Handle<SceneObject> inputManager;
    /// Skips the version check of the online login.
    bool IsOnlineDebugLogin = false;
    KORDO_FIELDS(Kordo_Config, BG_Audio, Start_Config, loadingScreen, inputManager, IsOnlineDebugLogin)

    /// Each player's character as it was before the fighter made its own copy.
    Ref<CharacterInfo> OriPlayer1Character;
    Ref<CharacterInfo> OriPlayer2Character;

    /// Of the full configuration, 0..1.
    float LoadingProgress = 0;
    /// The next picture for the loading screen, which takes it and asks for another.
    Ref<Texture> LoadingBG;

    /// The two fighters' names online.
    std::array<std::string, 2> PlayerSteamID;

    /// True only on the kept instance, once it has the full configuration.
    bool isReload = false;

    /// Whether any configuration is there.
    bool ChkConfig() const;
    /// Builds what outlives scenes if nobody has yet, prepares this scene and starts whatever is due in it.
    void ReAwake(bool isInitGUI);
    /// Makes this the kept instance, or destroys it and gives false when there is one.
    bool Isinitialize();
    /// Resets the key mapping of both players when forced, else of those whose joystick changed.
    void DoInputReset(bool enforce);
    void DoControllerUpdate();

    void LoadGlobalInfo();
    /// Starts to load the next picture into LoadingBG.
    void LoadLoadingBG();

    /// Opens the console profile's button settings.
    void OnBtnSetInput();
    /// No profile shows a button for them, so there is nothing to switch.
    void SetBtnSetInput(bool) {}

    void OnCreate() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    // manager/start_up.cpp
    void BeginWithoutConfig();
    void Init_Start_Config();
    void BecomeKeptInstance();
    void InitKordo_BasicDefined();
    void RestoreStoredOptions();
    void InitSound();
    /// Gives what is left to do once the scene is prepared, if anything.
    Action StartWhatIsDue() const;
    void StartMenuFlow();

    // manager/controllers.cpp
    void InitKeyMapping();
    Routine DelayResetInput(std::string contains);
    void BuildOnlineControllers();
    void BuildPlayerControllers();

    // manager/stepping.cpp
    /// No fixed steps run during a pause, so each frame does their work.
    void StepWhilePaused();
    void StepGame();

    // loading/loading.cpp
    void LoadStartConfig();
    void Set_Kordo_Config(const Ref<GlobalInfo>& loaded);
    void Set_Kordo_Config_Progress(float progress) { LoadingProgress = progress; }
    void LoadLoadingBGNum();

    /// The numbers of the loading pictures, shuffled, and the position of the next.
    std::vector<int> FLoadingList;
    int FLoadingIndex = 0;
};

namespace Kordo {

/// The first manager object of the run.
inline Handle<KordoManager> Ins;
/// The same object, once it has the full configuration.
inline Handle<KordoManager> m_Instance;

/// The notice screen also shows the opening message.
inline bool doDisplayOpeningMsg = false;

}  // namespace Kordo
