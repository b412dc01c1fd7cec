/*
 * Runs one cursor over the configured stages and redraws the picture, the name and the list entry
 * whenever it moves. Input is taken only while MayChoose allows it; online, Move and TapStage
 * report the movement to the peer as single steps as well as applying it here. Step does the
 * wrapping, the sound and the arrow flash, and SetHoverIndex swaps the marked entry.
 */
#include "screens/selection/custom_stage_selection_screen.h"

#include "core/config.h"
#include "core/players.h"
#include "core/sound.h"
#include "input/player_controllers.h"
#include "input/ui/kordo_screen_extensions.h"
#include "netcode/flux_capacitor.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/lobby/network_screen.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "screens/screen_audio.h"
#include "screens/widgets/show.h"

namespace {

constexpr float ArrowFlashSeconds = 0.1f;

}  // namespace

void CustomStageSelectionScreen::OnShow() {
    StageSelectionScreen::OnShow();
    Ins = this;
    const bool isOnline = Kordo::isConnected();
    if (isOnline) {
        Kordo::fluxCapacitor->SetLocalNetPlayerState(NetPlayerState::StageSelection);
        if (NetworkMgr::Ins().IsFighter()) Kordo::SetCountDisconnect(Kordo::MaxSelectPageConnectTime);
    }
    // Online only player 1 chooses; the other participants get the waiting notice in place of the
    // controls.
    const bool waits = isOnline && Kordo::GetLocalPlayer() != 1;
    SetShown(chooserControls, !waits);
    SetShown(waitObj, waits);
    StartScreenAudio(music, onLoadSound, delayBeforePlayingMusic, stopPreviousSoundEffectsOnLoad);

    // Assigned directly, as opening the screen is no cursor move and needs no sound or flash. A
    // default outside the list falls back to 0, and with no stages at all ShowHoveredStage leaves
    // the picture and name alone.
    stageHoverIndex = HasIndex(Kordo::config->stages, defaultStageIndex) ? defaultStageIndex : 0;
    ShowHoveredStage();
}

void CustomStageSelectionScreen::DoFixedUpdate(const InputTable& player1PreviousInputs,
                                               const InputTable& player1CurrentInputs,
                                               const InputTable& player2PreviousInputs,
                                               const InputTable& player2CurrentInputs) {
    if (NetworkScreen::Ins || !MayChoose()) return;
    using namespace KordoScreenExtensions;
    const MoveCursorCallback move{std::bind_front(&CustomStageSelectionScreen::HighlightStage, this)};
    const ActionCallback confirm{[this](const auto&) { TrySelectStage(); }};
    // Online a single device is read and no cancel callback is passed, so this input cannot take
    // the stage choice back. Offline both players' inputs move the one cursor.
    if (Kordo::isConnected()) {
        SpecialNavigationSystem(this, 1, player1PreviousInputs, player1CurrentInputs, move, confirm);
    } else {
        SpecialNavigationSystem(this, player1PreviousInputs, player1CurrentInputs, player2PreviousInputs,
                                player2CurrentInputs, move, confirm, {[this](const auto&) { TryDeselectStage(); }});
    }
}

void CustomStageSelectionScreen::HighlightStage(float horizontalAxis, float, bool horizontalAxisDown, bool, bool, bool,
                                                const Ref<AudioClip>&) {
    if (!horizontalAxisDown) return;
    if (horizontalAxis < 0) {
        PreviousStage();
    } else {
        NextStage();
    }
}

void CustomStageSelectionScreen::Move(bool isNext) {
    if (closing || !MayChoose()) return;
    if (Kordo::isConnected()) SendRevMessage::SendStageDirect(isNext ? 1 : 0);
    if (isNext) {
        DoNextStage();
    } else {
        DoPreviousStage();
    }
}

/// The peer's cursor only knows single steps, so it is sent one for each stage on the way.
void CustomStageSelectionScreen::TapStage(int stageIndex) {
    if (closing || !MayChoose() || !HasIndex(Kordo::config->stages, stageIndex)) return;
    // From stage 2 to stage 5 the distance is 3: three messages of 1 go out, then one local step
    // of 3. Tapping the hovered stage sends and changes nothing.
    const int distance = stageIndex - stageHoverIndex;
    for (int step = 0; Kordo::isConnected() && step < std::abs(distance); ++step) {
        SendRevMessage::SendStageDirect(distance > 0 ? 1 : 0);
    }
    if (distance != 0) Step(distance);
}

void CustomStageSelectionScreen::Step(int distance) {
    const int count = Count(Kordo::config->stages);
    if (closing || count == 0) return;
    Kordo::PlaySound(moveCursorSound);
    // With eight stages, left from 0 gives (0 - 1 + 8) % 8 = 7, and right from 7 gives 16 % 8 = 0.
    // Adding the count once is enough for distances down to minus the count, which covers those
    // from TapStage.
    SetHoverIndex((stageHoverIndex + distance + count) % count);
    ShowAgain(stageFrameLight);
    StartRoutine(Flash(stageBtnPress[distance > 0 ? 1 : 0]));
}

Routine CustomStageSelectionScreen::Flash(Handle<Button> arrow) {
    if (arrow) arrow->marked = true;
    co_await Wait::Seconds(ArrowFlashSeconds);
    // Tested again, as the button may have gone during the wait.
    if (arrow) arrow->marked = false;
}

void CustomStageSelectionScreen::SetHoverIndex(int stageIndex) {
    if (closing || !HasIndex(Kordo::config->stages, stageIndex)) return;
    // Has to run before the base call, while stageHoverIndex still names the entry being left.
    if (HasIndex(stageDatas, stageHoverIndex)) stageDatas[stageHoverIndex].UnSelect();
    StageSelectionScreen::SetHoverIndex(stageIndex);
    ShowHoveredStage();
}

void CustomStageSelectionScreen::ShowHoveredStage() {
    if (HasIndex(stageDatas, stageHoverIndex)) stageDatas[stageHoverIndex].DoSelect();
    const auto& stages = Kordo::config->stages;
    // The list entries and the configured stages are checked separately, so an entry can be marked
    // even where there is no stage to draw.
    if (!HasIndex(stages, stageHoverIndex) || !stages[stageHoverIndex]) return;
    if (screenshotStage) screenshotStage->sprite = stages[stageHoverIndex]->screenshot;
    UpdateStageDisplay(*stages[stageHoverIndex]);
}

void CustomStageSelectionScreen::UpdateStageDisplay(const StageOptions& stage) {
    // The picture needs both the stage's image and a widget to hold it; otherwise the name appears
    // as text. One of the two is hidden each time, so the last stage's name does not linger.
    const bool asPicture = stage.stageNameImage && stageNameImage;
    SetShown(stageNameImage, asPicture);
    SetShown(nameStage, !asPicture);
    if (asPicture) {
        stageNameImage->sprite = stage.stageNameImage;
        stageNameImage->SetNativeSize();
        return;
    }
    // Index 0 means no translation, and an empty translation also falls back to the stage's own
    // name.
    const std::string translated = stage.languageIndex != 0 ? LocalizedString(stage.languageIndex) : "";
    SetText(nameStage, translated.empty() ? stage.stageName : translated);
}
