/// The manager object that every scene carries. The first one stays for the whole run and drives the game; each later
/// one prepares its scene, runs the pending scene command and goes.
#pragma once

#include <string>
#include <vector>

#include "core/kordo_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/action.h"

class GlobalInfo;

/// Its sections: start-up (manager/start_up.cpp), the players' controllers (manager/controllers.cpp), the steps
/// (manager/stepping.cpp) and the loads behind the loading screen (loading/loading.cpp).
class KordoManager : public KordoManagerBase {
public:
    /// The full configuration: given by the scene, or else loaded after the title screen.
    Ref<GlobalInfo> Kordo_Config;
    /// The scene's background music.
    Ref<AudioClip> BG_Audio;
    /// What the notice and title screens need: given by the scene, or else loaded first of all.
    Ref<GlobalInfo> Start_Config;
    Handle<SceneObject> inputManager;
    KORDO_FIELDS(Kordo_Config, BG_Audio, Start_Config, loadingScreen, inputManager, IsOnlineDebugLogin)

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
    void LoadLoadingBG() override;

    /// Opens the console profile's button settings.
    void OnBtnSetInput();
    /// No profile shows a button for them, so there is nothing to switch.
    void SetBtnSetInput(bool) {}

    void OnCreate() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnQuit() override;

    /// The first manager object of the run, which `Kordo::Ins` shows to the folders below.
    static KordoManager* First();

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

/// The same object as `Ins`, once it has the full configuration.
inline Handle<KordoManager> m_Instance;

}  // namespace Kordo
