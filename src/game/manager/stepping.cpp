/*
 * Drives the game from the fixed step and from the frame, both of which do nothing until config is
 * set. Only where isReload is true is the game itself stepped. A step keeps one order: receive
 * messages, count down the delayed actions, update the controllers, advance the loop, send.
 */
#include "core/camera_fade.h"
#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/game_time.h"
#include "core/loading.h"
#include "core/sound.h"
#include "game/manager/kordo_manager.h"
#include "netcode/flux_capacitor.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "platform/rooms/photon_handler.h"

using namespace Kordo;

namespace {

void ReceiveMessages() {
    if (PhotonHandler::Ins) PhotonHandler::Ins->DoRevUpdate();
}

}  // namespace

void KordoManager::OnFixedStep() {
    if (!config) return;
    ReceiveMessages();
    if (NetworkMgr::IsReady()) NetworkMgr::Ins().DoFixedUpdate();
    CountDownLocalActions();
    if (isReload) {
        StepGame();
    } else if (CameraFade::mInstance) {
        CameraFade::mInstance->DoFixedUpdate();
    }
}

void KordoManager::OnFrame() {
    if (!config) return;
    CloseLoadingScreenWhenDue();
    if (isReload) {
        UpdateOnlineTimeOuts();
        if (NetworkMgr::IsReady()) NetworkMgr::Ins().DoUpdate();
        if (isPaused()) StepWhilePaused();
    }
    ReturnFinishedSoundSources();
}

// Called from OnFrame, it does the work of a fixed step without NetworkMgr::DoFixedUpdate.
void KordoManager::StepWhilePaused() {
    ReceiveMessages();
    CountDownLocalActions();
    StepGame();
}

void KordoManager::StepGame() {
    DoControllerUpdate();
    if (fluxCapacitor) fluxCapacitor->DoFixedUpdate();
    // Comes after the loop, so that what this step produced need not wait for the next.
    if (PhotonHandler::Ins) PhotonHandler::Ins->DoSendUpdate();
}
