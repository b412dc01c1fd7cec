/*
 * Takes the game from the selections into a battle by one routine that the manager runs. OnShow
 * draws the fighters and starts AsyncLoadScene, which first gets the missing moves, then loads the
 * stage's scene without activating it, waits for the others when online, and fades out. The action
 * handed to that fade lets the scene activate. A BattleLoad, shared by the routine and the
 * callbacks of the move loads, carries the progress and the finished flags between them. The stage
 * starts to load once both flags are true.
 */
#include "game/loading/custom_loading_battle_screen.h"

#include "core/camera_fade.h"
#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/loading.h"
#include "core/players.h"
#include "core/scene_commands.h"
#include "core/sound.h"
#include "fighters/character_info.h"
#include "fighters/roster.h"
#include "game/loading/a_bundle.h"
#include "game/loading/move_data.h"
#include "game/manager/kordo_manager.h"
#include "netcode/flux_capacitor.h"
#include "online/lobby/network_screen.h"
#include "online/network_mgr.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/rooms/photon_handler.h"
#include "platform/rooms/photon_network.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/screen_audio.h"

namespace {

// Seconds.
constexpr float DelayBeforeLoading = 2.5f;
// Counted from the end of DelayBeforeLoading and including the moves. When everything is ready
// after 0.8 seconds, the routine still polls until 2 have passed.
constexpr float ShortestLoad = 2;
constexpr float LongPoll = 0.5f;
constexpr float ShortPoll = 0.1f;
constexpr float FadeDuration = 0.5f;

/// The progress at which a scene waits to be activated.
constexpr float SceneReady = 0.9f;

/// The load outlives its screen, so it keeps its progress here.
struct BattleLoad {
    // Tested at each use, because the image can be gone while the load goes on.
    Handle<Image> bar;
    /// What the progress of all loads adds up to.
    float FLoadNum = SceneReady;
    /// By player.
    std::array<float, 2> FLoadCMoveProgress{};
    // True at first, so a side with nothing to load counts as finished. LoadMovesOf clears it, and
    // its callback sets it again.
    std::array<bool, 2> FIsLoadCMoveEnd{true, true};
    float sceneProgress = 0;

    bool HasMoves() const { return FIsLoadCMoveEnd[0] && FIsLoadCMoveEnd[1]; }
    // Each bundle of moves weighs 1 and the scene 0.9. With two bundles the divisor is 2.9, so
    // finished moves and a scene at 0.45 fill 2.45 / 2.9, about 0.84. With none it is 0.9, and a
    // scene waiting at 0.9 fills the bar.
    void Update_Charater_Move_Progress() const {
        if (bar) bar->fillAmount = (FLoadCMoveProgress[0] + FLoadCMoveProgress[1] + sceneProgress) / FLoadNum;
    }
};

void LoadMovesOf(const Ref<CharacterInfo>& character, int side, const std::shared_ptr<BattleLoad>& load) {
    if (MoveData::IsAttached(*character)) return;
    // Weight and flag change before the routine starts. A flag cleared after the delivery would
    // stay false, and AsyncLoadScene would wait for ever.
    load->FLoadNum += 1;
    load->FIsLoadCMoveEnd[side] = false;
    // Both callbacks capture by value and so share ownership of the load, which keeps it valid
    // after the screen has gone. No failure case is needed here, since the bundle load repeats
    // until it delivers.
    const auto attach = [=](const Ref<CharacterInfo>& loaded) {
        MoveData::Attach(character, *loaded);
        load->FIsLoadCMoveEnd[side] = true;
    };
    const auto report = [=](float progress) {
        load->FLoadCMoveProgress[side] = progress;
        load->Update_Charater_Move_Progress();
    };
    Kordo::Ins->StartRoutine(ABundle::LoadAssetBundle<CharacterInfo>(MoveData::BundleOf(*character), attach, report));
}

void LoadCharacterMove(const std::shared_ptr<BattleLoad>& load) {
    const Ref<CharacterInfo> player1 = Kordo::GetPlayer1();
    const Ref<CharacterInfo> player2 = Kordo::GetPlayer2();
    // Without both players nothing is detached or loaded. The flags stay true, so the caller's
    // wait ends at once.
    if (!player1 || !player2) return;
    // Comes before the loads and spares these two, so a fighter kept from the last battle is still
    // attached and is skipped by LoadMovesOf.
    MoveData::DetachAllBut(*player1, *player2);
    // A mirror match loads its one character once.
    if (player2->name != player1->name) LoadMovesOf(player2, 1, load);
    // In a mirror match this is the one load: the divisor becomes 1.9 at most, and side 1 stays
    // finished with a progress of 0.
    LoadMovesOf(player1, 0, load);
}

bool IsInRoom() { return Kordo::isConnected() || NetworkRoomManager::Ins().IsHaveRoom(); }

/// A return to the lobby or the room that was asked for meanwhile goes before the battle.
void RequestBattle() {
    const SwitchCommand pending = Kordo::CacheCommand;
    if (pending != SwitchCommand::GoToOnline && pending != SwitchCommand::GoToNetworkRoom) {
        Kordo::CacheCommand = SwitchCommand::Battle;
    }
}

std::shared_ptr<SceneLoad> StartSceneLoad() {
    const Ref<StageOptions> stage = Kordo::GetStage();
    std::shared_ptr<SceneLoad> scene = stage ? Scenes::LoadInBackground(stage->stageSceneName) : nullptr;
    // Holds the finished scene back until the action in FadeToStage allows it. Otherwise the stage
    // could appear before the shortest time has passed or the others are ready.
    if (scene) scene->allowActivation = false;
    return scene;
}

void GiveUp() {
    Log::Error("The battle's stage has no scene to load.");
    // RequestBattle has left Battle here unless a return to the lobby or room was pending. Such a
    // return is still carried out; a battle without a scene becomes the main menu.
    const bool isLeavingAnyway = Kordo::CacheCommand != SwitchCommand::Battle;
    Kordo::LoadMenuScene(isLeavingAnyway ? Kordo::CacheCommand : SwitchCommand::GoToMainMenu);
}

Routine FollowSceneLoad(std::shared_ptr<SceneLoad> scene, std::shared_ptr<BattleLoad> load, float startTime) {
    while (true) {
        load->sceneProgress = scene->progress;
        load->Update_Charater_Move_Progress();
        // A scene that is held back stops at SceneReady, so waiting for isDone alone would not
        // end.
        if (scene->progress >= SceneReady || scene->isDone) break;
        co_await Wait::Seconds(LongPoll);
    }
    while (Time::Now() - startTime < ShortestLoad) co_await Wait::Seconds(ShortPoll);
    Kordo::SetLoadingActive(false);
}

bool ArePeersLoading() {
    const NetworkMgr& room = NetworkMgr::Ins();
    // A spectator goes by the state of the room, a player by what the flux capacitor knows of the
    // players.
    if (room.IsSpectator()) return room.MainNowNetPlayerState == NetPlayerState::LoadingBattleStart;
    return Kordo::fluxCapacitor->ChkNowNetPlayerState(NetPlayerState::LoadingBattleStart);
}

bool IsMessageOpen() { return NetworkScreen::Ins && NetworkScreen::Ins->IsMessageMode(); }

// Reports this side as finished before waiting, as the others may be waiting for that same change.
// A lost connection ends the first loop; the second then keeps the screen while a message is open.
// With the connection intact the second loop is passed at once.
Routine WaitForPeers() {
    co_await Wait::Seconds(ShortPoll);
    Kordo::fluxCapacitor->SetLocalNetPlayerState(NetPlayerState::LoadingBattleEnd);
    while (Kordo::isConnected() && ArePeersLoading()) co_await Wait::NextFrame();
    while (!Kordo::isConnected() && IsMessageOpen()) co_await Wait::NextFrame();
}

void FadeToStage(const std::shared_ptr<SceneLoad>& scene, bool isOnline) {
    // The stage's entry camera lets the traffic flow again.
    if (IsInRoom()) {
        // The update goes out first, because LoadingStart then pauses the traffic.
        if (PhotonHandler::Ins) PhotonHandler::Ins->DoSendUpdate();
        PhotonNetwork::LoadingStart();
    }
    // Holds the scene load by shared ownership, since AsyncLoadScene ends as soon as the fade has
    // been started.
    const Action activate = [scene, isOnline] {
        // Read when the fade runs the action, so a room state that changes during the fade still
        // counts. isOnline, in contrast, dates from the start of the load.
        if (isOnline && NetworkMgr::Ins().MainNowNetPlayerState == NetPlayerState::Room) {
            NetworkMgr::Ins().IsAwakeLeave = true;
        }
        scene->allowActivation = true;
    };
    CameraFade::StartAlphaFade(Kordo::config->gameGUI.screenFadeColor, false, FadeDuration, 0, activate);
}

Routine AsyncLoadScene(std::shared_ptr<BattleLoad> load) {
    co_await Wait::Seconds(DelayBeforeLoading);
    const float startTime = Time::Now();
    const bool isOnline = Kordo::isConnected();
    // Kept in a variable so that LoadingStart and LoadingEnd stay paired even if the room is lost
    // in between.
    const bool pausesTraffic = IsInRoom();
    if (isOnline) Kordo::SetCancelCountDisconnect();
    RequestBattle();

    LoadCharacterMove(load);
    while (!load->HasMoves()) co_await Wait::Seconds(LongPoll);
    co_await Wait::Seconds(ShortPoll);

    const std::shared_ptr<SceneLoad> scene = StartSceneLoad();
    // Leaves before the traffic is paused, so there is nothing to resume.
    if (!scene) co_return GiveUp();
    if (pausesTraffic) PhotonNetwork::LoadingStart();
    co_await FollowSceneLoad(scene, load, startTime);
    if (pausesTraffic) PhotonNetwork::LoadingEnd();

    Kordo::fluxCapacitor->ForgetIntroSkip();
    if (isOnline) co_await WaitForPeers();
    FadeToStage(scene, isOnline);
}

/// The fighter in the colour that its player chose, so that a mirror match shows two.
Ref<Texture> PictureOf(const CharacterInfo& character, int color) {
    // A colour without an entry or without a picture of its own falls back to the character's
    // general picture.
    const std::vector<SkinGroup>& skins = character.customSkin.CharacherSkins;
    if (HasIndex(skins, color) && skins[color].SelectBigPicture) return skins[color].SelectBigPicture;
    return character.SelectBigPicture;
}

void ShowFighter(const Ref<CharacterInfo>& character, int color, Text* name, Image* picture) {
    if (!character) return;
    if (name) name->text = Kordo::ShownName(*character, "!!!!!");
    if (!picture) return;
    picture->sprite = PictureOf(*character, color);
    // Without any picture the image is switched off instead of showing an empty one.
    picture->SetEnabled(picture->sprite != nullptr);
    picture->SetNativeSize();
}

}  // namespace

void CustomLoadingBattleScreen::OnShow() {
    LoadingBattleScreen::OnShow();
    Ins = this;
    StartScreenAudio(music, onLoadSound, delayBeforeMusic, stopPreviousSoundEffectsOnLoad);
    const auto load = std::make_shared<BattleLoad>();
    load->bar = ImgLoadRate;
    // Sets the bar to 0 / 0.9 = 0 now, as the routine first reports after its opening delay.
    load->Update_Charater_Move_Progress();
    Kordo::Ins->StartRoutine(AsyncLoadScene(load));
    Init();
}

void CustomLoadingBattleScreen::Init() const {
    ShowFighter(Kordo::GetPlayer1(), Kordo::P1SelectColor, p1Name2, p1Character);
    ShowFighter(Kordo::GetPlayer2(), Kordo::P2SelectColor, p2Name2, p2Character);
}
