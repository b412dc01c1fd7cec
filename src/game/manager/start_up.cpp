/*
 * Brings the game up when a manager is created in a scene, and shuts it down at the end. The first
 * manager does the once-per-run setup, and the one that enters ReAwake while none is kept becomes
 * m_Instance, survives scene changes and builds the shared subsystems. A manager that comes later
 * only serves its scene: it runs the pending command or the debug start, then destroys its own
 * object. With no configuration at hand, the first manager takes the Start_Config path instead of
 * ReAwake.
 */
#include "core/add_ons.h"
#include "core/ai_settings.h"
#include "core/config.h"
#include "core/game_time.h"
#include "core/loading.h"
#include "core/overlay.h"
#include "core/scene_commands.h"
#include "core/sound.h"
#include "core/stored_keys.h"
#include "core/subsystems.h"
#include "fighters/buffs/buff_manager.h"
#include "fighters/roster.h"
#include "foundation/option_helper.h"
#include "foundation/player_prefs_mgr.h"
#include "game/loading/a_bundle.h"
#include "game/manager/debug_start.h"
#include "game/manager/kordo_manager.h"
#include "game/scene_commands.h"
#include "input/tables/c_mobile_input.h"
#include "input/tables/rewired_mgr.h"
#include "input/tables/switch_input.h"
#include "netcode/flux_capacitor.h"
#include "online/friends/steam_lobby_controller.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "platform/base/application.h"
#include "platform/base/lists.h"
#include "platform/devices/profile.h"
#include "platform/render/display.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"
#include "screens/flow/process_control_config.h"
#include "screens/menus/store_notice_banner.h"
#include "screens/settings/training/training_mode_setting_controller.h"
#include "screens/starters.h"
#include "screens/story/unlock/character_unlock_controller.h"

using namespace Kordo;

namespace {

constexpr int TouchScreenWidth = 960;
constexpr int TouchScreenHeight = 540;
constexpr const char* MenuFlowName = "ProcessFSM";

void InitOncePerRun() {
    PlayerPrefsMgr::Init();
    CMobileInput::Init();
    SwitchInput::Init();
    RewiredMgr::Init();
    CharacterUnlockController::Instance().InitData();
    StoreNoticeBanner::Open();
    // The Touch profile gets a fixed size at the end of OnCreate, so the display options are left
    // out here.
    if (CurrentProfile() == Profile::Touch) return;
    OptionHelper::HandleResolution();
    OptionHelper::HandleQuality();
    OptionHelper::HandleVSync();
}

// A BuffManager already on the object is taken as it is; MainBuffInfo and isGameStart are set only
// on a newly added one.
void AddBuffManager(SceneObject& object) {
    _BuffManager = object.Get<BuffManager>();
    if (_BuffManager) return;
    _BuffManager = object.Add<BuffManager>();
    _BuffManager->MainBuffInfo = config->buffInfo;
    _BuffManager->isGameStart = true;
}

void SetPace() {
    // Zero or less leaves step, time scale and frame rate alone and keeps the division below from
    // dividing by zero. With fps at 60 the step is 1/60, about 0.0167 seconds.
    if (config->fps <= 0) return;
    Time::SetFixedStep(1.0f / static_cast<float>(config->fps));
    SetTimeScale(config->gameSpeed);
    Application::targetFrameRate = config->fps;
}

/// A spectator who enters a stage late is silent until it has caught up.
void MuteLateSpectator() {
    if (!NetworkMgr::IsReady()) return;
    NetworkMgr& room = NetworkMgr::Ins();
    // Assigned, not just raised: for a fighter, in the menu or with no phases queued this also
    // clears an earlier mute, such as the one FollowFightersToBattle sets.
    room.IsMute = isConnected() && !room.IsFighter() && !IsInMenuScene() && fluxCapacitor->HasQueuedPhases();
}

}  // namespace

void KordoManager::OnCreate() {
    NowBGAudio = BG_Audio;
    if (!Ins) {
        Ins = this;
        InitOncePerRun();
        if (!ChkConfig()) Kordo_Config = DebugStart::LoadConfig();
    }
    if (ChkConfig()) {
        FIsLoadCharacterFinish = true;
        ReAwake(true);
    } else if (Ins == this) {
        BeginWithoutConfig();
    }
    SetLoadingActive(false);
    // Comes last, so that it wins over the resolution that RestoreStoredOptions applies inside
    // ReAwake.
    if (CurrentProfile() == Profile::Touch) Display::SetResolution(TouchScreenWidth, TouchScreenHeight, true);
}

KordoManager* KordoManager::First() { return static_cast<KordoManager*>(Ins.Get()); }

bool KordoManager::ChkConfig() const { return Kordo_Config || config; }

void KordoManager::BeginWithoutConfig() {
    IsInitUseLoading = true;
    // While this stays true, StartWhatIsDue does not run the cached command.
    FIsUseLoading = true;
    FHasLoadingScreen = true;
    if (Start_Config) {
        Init_Start_Config();
    } else {
        LoadStartConfig();
    }
}

void KordoManager::Init_Start_Config() {
    LoadLoadingBGNum();
    // Once this is set, ChkConfig holds through config alone, so the next manager created goes to
    // ReAwake.
    config = Start_Config;
    if (!config) return;
    InitGUI();
    InitializeAudioSystem();
    StartStatementScreen(0);
}

// True if this object has become the kept one. On false the object is already being destroyed.
bool KordoManager::Isinitialize() {
    if (m_Instance) {
        Object().Destroy();
        return false;
    }
    BecomeKeptInstance();
    return true;
}

void KordoManager::BecomeKeptInstance() {
    m_Instance = this;
    Object().KeepAcrossScenes();
}

void KordoManager::ReAwake(bool isInitGUI) {
    // True when no manager was kept before this one. OnFixedStep and OnFrame step the game only
    // where it is true.
    isReload = !m_Instance;
    if (isReload) {
        BecomeKeptInstance();
        InitKordo_BasicDefined();
    }
    if (!config) return;

    if (isInitGUI) {
        InitializeAudioSystem();
        InitGUI();
    }
    if (isReload) RestoreStoredOptions();
    if (IsInMenuScene()) EndTrainingAIDifficulty();

    // The command runs now, but a scene change it asks for comes back as an action. The menu flow
    // has to exist and be kept before that action leaves the scene.
    const Action deferred = StartWhatIsDue();
    MuteLateSpectator();
    IsChangeScene = false;
    if (isReload) {
        StartMenuFlow();
        trainingModeSettingController = Object().GetOrAdd<TrainingModeSettingController>();
        DebugStart::OverrideStoredRules();
    }
    deferred();
    if (!isReload) Object().Destroy();
}

void KordoManager::InitKordo_BasicDefined() {
    config = Kordo_Config;
    // Without a Kordo_Config nothing is built, and ReAwake returns as well when it finds config
    // null.
    if (!config) return;
    InitKeyMapping();
    LoadUnlockedCharacters();
    DetectAddOns();
    config->runInBackground = true;
    Application::runInBackground = true;
    if (isControlFreakInstalled && config->inputOptions.inputManagerType == InputManagerType::ControlFreak) {
        controlFreakPrefab = Instantiate(config->inputOptions.controlFreakPrefab.Get());
    }
    AddBuffManager(Object());
    _SteamLobbyController = Object().GetOrAdd<SteamLobbyController>();
    BuildOnlineControllers();
    fluxCapacitor = std::make_unique<FluxCapacitor>(currentFrame);
    BuildPlayerControllers();
    SetPace();
    SetLanguage();
}

void KordoManager::RestoreStoredOptions() {
    InitSound();
    OptionHelper::HandleQuality();
    OptionHelper::HandleResolution();
}

// Covers more than sound: debug mode, AI difficulty, region server and room rule are restored here
// too. It reads config, which ReAwake has checked by then.
void KordoManager::InitSound() {
    RestoreSoundOptions();
    SetDebugMode(config->debugOptions.debugMode);
    RestoreStoredAIDifficulty();
    SelectRegionServerIdx = PlayerPrefsMgr::GetIndex(SelectRegionServerIdxKey, Count(AllRegionServer), 0);
    SelectRoomRule = PlayerPrefsMgr::GetInt(SelectRoomRuleKey, DefaultRoomRule);
}

// Gives back the work that has to wait, or an empty Action, which ReAwake calls all the same.
Action KordoManager::StartWhatIsDue() const {
    // A pending command goes first, or the debug start would repeat itself in every scene.
    if (config->debugOptions.startGameImmediately && CacheCommand == SwitchCommand::None) {
        DebugStart::StartGameImmediately(isReload);
        return {};
    }
    return FIsUseLoading ? Action() : Driver::RunCacheCommand();
}

void KordoManager::StartMenuFlow() {
    SceneObject* flow = SceneObject::Find(MenuFlowName);
    if (!flow) flow = Instantiate(config->processFSMObj.Get());
    if (!flow) return;
    // A new object takes the name that the search above looks for, so a later search finds it and
    // makes no second one.
    flow->name = MenuFlowName;
    processControlConfig = flow->Get<ProcessControlConfig>();
    if (!processControlConfig) return;
    // A debug start leaves this scene before the flow could mark itself.
    flow->KeepAcrossScenes();
    processControlConfig->StartFSM();
}

void KordoManager::OnDestroy() {
    // A later manager destroys itself at the end of ReAwake, and that must not cancel the ticket
    // or end the bundles.
    if (Ins != this) return;
    CancelSteamAuthTicket();
    ABundle::DoGameEnd();
}

void KordoManager::OnQuit() {
    closing = true;
    EnsureNetworkDisconnection();
}
