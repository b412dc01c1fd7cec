/*
 * Once `StartAnime` is set, each fixed step counts `StayTime` down, and the first also plays the
 * animation. The same countdown decides when `AnimeDone` turns true and when the door is
 * destroyed.
 */
#include "screens/extras/default_fade_in_out_door_screen.h"

#include "core/sound.h"
#include "platform/animation/animator.h"
#include "platform/scene/time.h"

// Worked out before the countdown changes `StayTime`: 2 seconds at 75 percent leave 0.5.
void DefaultFadeInOutDoorScreen::OnCreate() { DoneTime = StayTime * (100 - DonePercentage) / 100; }

void DefaultFadeInOutDoorScreen::SetInitInfo(bool open, bool startAnime) {
    DoOpen = open;
    StartAnime = startAnime;
}

bool DefaultFadeInOutDoorScreen::AnimeDone() {
    // The answer is kept, because `OnFixedStep` needs it to let an opening door go.
    if (StayTime < DoneTime) IsCheckedAnimationDone = true;
    return IsCheckedAnimationDone;
}

void DefaultFadeInOutDoorScreen::OnFixedStep() {
    if (!StartAnime) return;
    if (!std::exchange(AnimeIsPlay, true)) PlayAnimation();
    StayTime -= Time::FixedStep();
    if (StayTime < 0 && (!DoOpen || IsCheckedAnimationDone)) Object().Destroy();
}

void DefaultFadeInOutDoorScreen::PlayAnimation() {
    if (!DoOpen) Kordo::PlaySound(CloseDoorSound);
    if (!Door) return;
    Door->SetActive(true);
    if (auto* animator = Door->Get<Animator>()) animator->Play(DoOpen ? "DoorOpenAnimation" : "DoorCloseAnimation");
}
