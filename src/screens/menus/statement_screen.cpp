/*
 * A timed routine hides the two notices, while the check on each frame waits until both are hidden
 * before it counts down to the title or lets a key skip the rest.
 */
#include "screens/menus/statement_screen.h"

#include "platform/devices/devices.h"
#include "platform/scene/time.h"
#include "screens/starters.h"

namespace {

constexpr float FirstNoticeSeconds = 5;
constexpr float SecondNoticeSeconds = 4;
constexpr float TitleFadeSeconds = 0.5f;

bool IsShown(const SceneObject* notice) { return notice && notice->IsActiveSelf(); }

}  // namespace

void StatementScreen::OnStart() {
    KordoScreen::OnStart();
    StartRoutine(HideNotices());
}

// Counted from the start, the first notice goes after 5 seconds and the second after 9.
Routine StatementScreen::HideNotices() {
    co_await Wait::Seconds(FirstNoticeSeconds);
    if (firstStatementScreen) firstStatementScreen->SetActive(false);
    co_await Wait::Seconds(SecondNoticeSeconds);
    if (SecondScreen) SecondScreen->SetActive(false);
}

void StatementScreen::OnFrame() {
    // A key pressed while a notice is up does nothing, and a notice that is not set counts as
    // hidden.
    if (isFadeOut || IsShown(firstStatementScreen) || IsShown(SecondScreen)) return;
    delayFadeOutTime -= Time::Delta();
    if (delayFadeOutTime >= 0 && !Devices::Frame().AnyKeyDown()) return;
    isFadeOut = true;
    Kordo::StartIntroScreen(TitleFadeSeconds);
}
