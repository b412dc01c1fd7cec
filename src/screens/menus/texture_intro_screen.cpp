/*
 * Shows the title and decides when a press may lead on to loading. OnShow reads the stored
 * agreement: if there is none, the agreement panel opens and the agreed services wait for
 * DoAgreePrivateNotice; otherwise they start at once. PressToStart weighs the open panels, the
 * toggle and canStart, and passes on to Start, which acts once.
 */
#include "screens/menus/texture_intro_screen.h"

#include <utility>

#include "core/loading.h"
#include "core/scene_commands.h"
#include "platform/devices/web_page.h"
#include "platform/storage/settings.h"
#include "platform/ui/widgets/toggle.h"
#include "screens/screen_audio.h"
#include "services/launch_services.h"
#include "services/operations/umeng_game_example.h"

namespace {

constexpr char AgreedKey[] = "TruskFO";
constexpr char AgreementPage[] = "web.agreement";
constexpr char PrivacyPage[] = "web.privacy";
constexpr float HealthNoticeSeconds = 4;

bool IsOpen(const SceneObject* panel) { return panel && panel->IsActiveSelf(); }

void Show(SceneObject* panel, bool visible) {
    if (panel) panel->SetActive(visible);
}

}  // namespace

void TextureIntroScreen::OnShow() {
    IntroScreen::OnShow();
    // A key that was never stored reads as 0, which marks a first launch; agreeing stores 1.
    isFirstOpenApp = SettingsStore::Shared().Get(AgreedKey, 0) == 0;
    StartScreenAudio(music, onLoadSound, delayBeforePlayingMusic, stopPreviousSoundEffectsOnLoad);
    Show(agreementLink, WebPage::IsConfigured(AgreementPage));
    Show(privacyLink, WebPage::IsConfigured(PrivacyPage));

    if (isFirstOpenApp) {
        Show(AgreeNoticeUI, true);
        Show(ToggleGroup, false);
        return;
    }
    canStart = true;
    LaunchServices::StartAgreedServices(/*withFullScreenVideo=*/false);
}

void TextureIntroScreen::PressToStart() {
    // A toggle that is off would otherwise let the first launch start past its agreement.
    if (IsOpen(AgreeNoticeUI)) return;
    if (agreeToggle && agreeToggle->IsOn()) {
        if (canStart && !IsOpen(CustomerSubmitUI) && !IsOpen(PrivateSubmitUI)) Start();
    } else if (!isFirstOpenApp) {
        Show(agreeToggleNoticeUI, true);
    } else if (!IsOpen(agreeToggleNoticeUI)) {
        // On a first launch the toggle group is hidden, so a toggle that is off does not hold the
        // player back here.
        Start();
    }
}

void TextureIntroScreen::Start() {
    // The exchange returns the old value, so a second press ends here and loading is asked for
    // once.
    if (std::exchange(hasStarted, true)) return;
    Kordo::StartLoading();
    UmengGameExample::DoInitUmengGame();
}

void TextureIntroScreen::DoAgreePrivateNotice() {
    // isFirstOpenApp stays true after this, so PressToStart does not ask for the hidden toggle
    // during this showing of the screen.
    SettingsStore::Shared().Set(AgreedKey, 1);
    SettingsStore::Shared().Save();
    Show(AgreeNoticeUI, false);
    StartRoutine(CloseHealthNotice());
    LaunchServices::StartAgreedServices(/*withFullScreenVideo=*/true);
}

Routine TextureIntroScreen::CloseHealthNotice() {
    // The 4 seconds run from the agreement, not from the moment the screen appeared.
    co_await Wait::Seconds(HealthNoticeSeconds);
    Show(HealtyUI, false);
    canStart = true;
}

void TextureIntroScreen::NoAgreePrivateNotice() { Kordo::Quit(); }
void TextureIntroScreen::DoOpenCustomSubmitUI() { WebPage::Open(AgreementPage); }
void TextureIntroScreen::DoOpenPrivateSubmitUI() { WebPage::Open(PrivacyPage); }
void TextureIntroScreen::DoCloseAgreeToggleNoticeUI() { Show(agreeToggleNoticeUI, false); }
