/*
 * Carries a stage choice from the attempt to the fade into battle. TrySelectStage checks who may
 * choose and, in network mode, sends the index with a seed. OnStageSelectionAllowed then settles
 * the stage, or goes back for a negative index. Both ways out set closing, which turns away
 * further choices until OnShow clears it. A spectator skips the attempt and enters at the second
 * step with the room's stored index and seed.
 */
#include "screens/selection/stage_selection_screen.h"

#include "core/config.h"
#include "core/game_time.h"
#include "core/players.h"
#include "core/scene_commands.h"
#include "core/sound.h"
#include "core/subsystems.h"
#include "input/player_controllers.h"
#include "netcode/flux_capacitor.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "online/protocol/room_messages.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "screens/flow/process_control_config.h"
#include "screens/starters.h"
#include "screens/widgets/show.h"

namespace {

// Seconds
constexpr float DelayBeforeLoading = 0.3f;
constexpr float LoadingFade = 2;

bool IsRealStage(const Ref<StageOptions>& stage) { return stage && stage->stageName != "Random"; }

/// Whether choosing that entry ends in a stage to fight on.
bool LeadsToStage(int index) {
    const auto& stages = Kordo::config->stages;
    // The chosen entry may be the random one, so one real stage anywhere in the list is enough.
    // Without any, the draw in StageFor would never end.
    return HasIndex(stages, index) && stages[index] && std::any_of(stages.begin(), stages.end(), IsRealStage);
}

Ref<StageOptions> StageFor(int index) {
    // Call only when LeadsToStage holds for the index. The draws come from the shared generator,
    // so the same seed and the same list give the same stage on each machine.
    const auto& stages = Kordo::config->stages;
    while (!IsRealStage(stages[index])) index = Random::Shared().Range(0, Count(stages));
    return stages[index];
}

}  // namespace

bool StageSelectionScreen::MayChoose() {
    return !Kordo::isNetworkMode() || (Kordo::GetLocalPlayer() == 1 && Kordo::fluxCapacitor->ChkCanInput());
}

void StageSelectionScreen::OnShow() {
    KordoScreen::OnShow();
    Kordo::config->selectedStage = nullptr;
    closing = false;
}

/// A spectator comes here only after the fighters have chosen.
void StageSelectionScreen::OnStart() {
    KordoScreen::OnStart();
    if (!Kordo::isConnected()) return;
    const NetworkMgr& room = NetworkMgr::Ins();
    if (!room.IsSpectator() || room.SelectStageIndex == NoStage) return;
    // Must come right before the choice is applied, because a random entry draws its stage from
    // this seed.
    Random::Shared().Seed(static_cast<std::uint64_t>(room.SelectStageRandomSeed));
    OnStageSelectionAllowed(room.SelectStageIndex);
}

void StageSelectionScreen::OnDestroy() {
    if (characterSelectScreen) characterSelectScreen->Object().Destroy();
}

void StageSelectionScreen::SetHoverIndex(int stageIndex) {
    if (!closing && HasIndex(Kordo::config->stages, stageIndex)) stageHoverIndex = stageIndex;
}

void StageSelectionScreen::TrySelectStage(int stageIndex) {
    if (closing || !MayChoose()) return;
    // An entry that leads nowhere is not sent and only gets logged below. A negative index is
    // sent, so that the peer learns of the way back too.
    if (Kordo::isNetworkMode() && (stageIndex < 0 || LeadsToStage(stageIndex))) {
        const auto seed = static_cast<int>(Kordo::currentFrame);
        SendRevMessage::SendStageSelect(stageIndex, seed);
        // The local generator gets the same seed that was sent, before StageFor draws from it.
        Random::Shared().Seed(static_cast<std::uint64_t>(seed));
    }
    OnStageSelectionAllowed(stageIndex);
}

void StageSelectionScreen::OnStageSelectionAllowed(int stageIndex) {
    if (closing) return;
    if (stageIndex < 0) return GoBack();
    if (!LeadsToStage(stageIndex)) return Log::Warning("Entry {} of the stages leads to no stage", stageIndex);

    // Has to precede closing, after which SetHoverIndex ignores its argument.
    SetHoverIndex(stageIndex);
    closing = true;
    Kordo::SetStage(StageFor(stageIndex));
    if (Kordo::isConnected()) Kordo::fluxCapacitor->SetLocalNetPlayerState(NetPlayerState::LoadingBattleStart);
    Kordo::PlaySound(selectSound);
    Kordo::config->lockInputs = true;
    ShowAgain(stageFrameLight);
    StartRoutine(WaitToGoNextScreen());
}

/// The screen stays in view until the switch removes it.
void StageSelectionScreen::GoBack() {
    Kordo::PlaySound(cancelSound);
    Kordo::config->selectedStage = nullptr;
    StartLoadingCharacterSelectionScreen();
}

Routine StageSelectionScreen::WaitToGoNextScreen() {
    co_await Wait::Seconds(DelayBeforeLoading);
    if (characterSelectScreen) characterSelectScreen->OnHide();
    StartLoadingBattleScreen();
}

void StageSelectionScreen::GoToCharacterSelectionScreen() {
    // In network mode the way back is a choice like any other: it passes MayChoose, is sent, and
    // arrives at GoBack.
    if (Kordo::isNetworkMode()) return TryDeselectStage();
    StartLoadingCharacterSelectionScreen();
}

void StageSelectionScreen::StartLoadingCharacterSelectionScreen() {
    closing = true;
    Kordo::processControlConfig->_characterSelected = false;
    Kordo::processControlConfig->DoCancel();
    // After a battle this screen stands on its stage, where the menus behind the character selection cannot.
    if (!Kordo::IsInMenuScene()) return Kordo::LoadMenuScene(SwitchCommand::GoToCharacterSelection);
    Kordo::StartCharacterSelectionScreen();
}

void StageSelectionScreen::StartLoadingBattleScreen() {
    closing = true;
    LoadChosenBattle();
}

// Passes no stage on. On this screen's own path, Kordo::SetStage has settled it before the delay
// began.
void StageSelectionScreen::LoadChosenBattle() {
    Kordo::processControlConfig->_stageSelected = true;
    Kordo::StartLoadingBattleScreen(LoadingFade);
}
