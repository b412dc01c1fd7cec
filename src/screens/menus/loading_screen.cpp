/*
 * Shows loading progress over a series of pictures and pulses a text. Fixed steps update the bar,
 * add up time and decide when a picture is due to change; the late frame turns that time into
 * growth and fading, and swaps the picture once the black is complete. Both do nothing until
 * OnCreate has found its parts and set IsStart.
 */
#include "screens/menus/loading_screen.h"

#include <algorithm>
#include <utility>

#include "core/kordo_manager.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float SecondsPerPicture = 10;
constexpr float GrowthPerSecond = 0.02f;
constexpr float BlackPerSecond = 1;
constexpr float FaintestText = 0.1f;

}  // namespace

void LoadingScreen::OnCreate() {
    if (!Kordo::Ins || !imgRate || !imgBG || !imgBG2) return;
    if (!MyTrans) MyTrans = Object().GetOrAdd<UiRect>();
    FSizeDelta = MyTrans->size;
    // A fixed amount taken from the starting size, so growth is linear: a width of 1000 gains 20 a
    // second.
    FAddSizeDelta = MyTrans->LocalRect().Size() * GrowthPerSecond;
    FStartProgress = Kordo::Ins->LoadingProgress;
    imgBG2->color = Color::Clear();
    SetBackground();
    IsStart = true;
}

void LoadingScreen::SetBackground() {
    // Taking the picture leaves null behind, which tells OnFixedStep that the next one, requested
    // below, has not arrived yet.
    imgBG->sprite = std::exchange(Kordo::Ins->LoadingBG, nullptr);
    imgBG->color = imgBG->sprite ? Color::White() : Color::Clear();
    MyTrans->size = FSizeDelta;
    FChgBGTime = Time::Now();
    IsBlacking = false;
    Kordo::Ins->LoadLoadingBG();
}

void LoadingScreen::OnFixedStep() {
    if (!IsStart) return;
    accumulatedTime += Time::FixedStep();
    // With a start of 0.4, a progress of 0.7 fills half the bar. A start of 1 would leave no range
    // to measure, so the bar is simply full.
    imgRate->fillAmount = FStartProgress >= 1 ? 1 : Math::InverseLerp(FStartProgress, 1, Kordo::Ins->LoadingProgress);
    if (!Kordo::Ins->LoadingBG) return;
    if (!imgBG->sprite) {
        SetBackground();
    } else if (Time::Now() - FChgBGTime > SecondsPerPicture) {
        IsBlacking = true;
        blackness = 0;
        FChgBGTime = Time::Now();
    }
}

void LoadingScreen::OnLateFrame() {
    if (!IsStart) return;
    // A frame may follow several fixed steps or none, so it uses up their sum and resets it.
    const float seconds = std::exchange(accumulatedTime, 0.0f);
    MyTrans->size += FAddSizeDelta * seconds;
    blackness = Math::MoveTowards(blackness, IsBlacking ? 1 : 0, BlackPerSecond * seconds);
    if (IsBlacking && blackness >= 1) SetBackground();
    imgBG2->color.a = blackness;
}

void LoadingEffect::OnStart() {
    TxtShow = Object().Get<Text>();
    FSTime = Time::Now();
}

void LoadingEffect::OnFrame() {
    if (!TxtShow) return;
    TxtShow->color = TxtColor;
    // Opacity falls from 1 to 0.1 in one second and climbs back in the next, replacing the alpha
    // of TxtColor.
    TxtShow->color.a = Math::Lerp(1.0f, FaintestText, Math::PingPong(Math::Abs(Time::Now() - FSTime), 1));
}
