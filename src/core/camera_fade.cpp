/*
 * Draws a one-pixel texture over the whole view and moves its opacity towards a target. Fixed
 * steps decide when a fade ends, while drawing applies the step time gathered since the last draw
 * to the colour. A timed fade holds two callbacks, one for its end and one for being dropped, and
 * running or dropping the fade empties both. FadeBypass reads the pending end callback to tell
 * which fade a lifted lock belongs to.
 */
#include "core/camera_fade.h"

#include "core/overlay.h"
#include "core/players.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/event_system.h"

// Looks for an overlay in the scene before making one, so an existing object is taken over when
// the handle is empty.
CameraFade* CameraFade::instance() {
    if (!mInstance) mInstance = Scenes::FindFirst<CameraFade>();
    if (!mInstance) mInstance = SceneObject::Create("CameraFade")->Add<CameraFade>();
    return mInstance;
}

void CameraFade::OnCreate() {
    if (!mInstance) mInstance = this;
    init();
}

void CameraFade::init() {
    m_FadeTexture = Texture::FromBitmap(Bitmap(1, 1));
    m_BackgroundStyle.background = m_FadeTexture;
    m_BackgroundStyle.backgroundColor = Color::White();
}

void CameraFade::StartAlphaFade(Color newScreenOverlayColor, bool isFadeIn, float fadeDuration, float /*fadeDelay*/,
                                Action OnFadeFinish, Action onDropped) {
    CameraFade& fade = *instance();
    // The earlier fade is dropped first, so its onDropped runs before the new values are written.
    fade.DropCallback();
    fade.FFadeDuration = fadeDuration;
    fade.FPassTime = 0;
    fade.accumulatedTime = 0;

    // Also keeps a zero duration out of the division below. The callback runs directly and
    // onDropped is not kept, as nothing is left to drop.
    if (fadeDuration <= 0) {
        fade.m_TargetScreenOverlayColor = isFadeIn ? Color::Clear() : newScreenOverlayColor;
        fade.SetColor(fade.m_TargetScreenOverlayColor);
        return OnFadeFinish();
    }

    fade.m_OnFadeFinish = std::move(OnFadeFinish);
    fade.onDropped = std::move(onDropped);
    const Color transparent = newScreenOverlayColor.WithAlpha(0);
    fade.m_TargetScreenOverlayColor = isFadeIn ? transparent : newScreenOverlayColor;
    fade.SetColor(isFadeIn ? newScreenOverlayColor : transparent);
    // Only the opacity changes. A colour with opacity 1 and a duration of 0.5 seconds gives 2 per
    // second for a fade out and -2 for a fade in.
    fade.m_DeltaColor = {0, 0, 0, (isFadeIn ? -1.0f : 1.0f) * newScreenOverlayColor.a / fadeDuration};
}

bool CameraFade::IsFadeing() { return mInstance && mInstance->FPassTime < mInstance->FFadeDuration; }

void CameraFade::SetScreenOverlayColor(Color color) { instance()->SetColor(color); }

void CameraFade::SetColor(Color color) {
    m_CurrentScreenOverlayColor = color;
    m_FadeTexture->Write(0, 0, Bitmap(1, 1, Color32::From(color)));
}

void CameraFade::DropCallback() {
    m_OnFadeFinish = nullptr;
    // Emptied before it is called, so the callback cannot be run a second time from within itself.
    std::exchange(onDropped, nullptr)();
}

void CameraFade::DoFixedUpdate() {
    if (FPassTime >= FFadeDuration) return;
    accumulatedTime += Time::FixedStep();
    FPassTime += Time::FixedStep();
    // With steps of 0.02 seconds and a duration of 0.05, the third step reaches 0.06 and ends the
    // fade.
    if (FPassTime >= FFadeDuration) FireFadeFinished();
}

void CameraFade::FireFadeFinished() {
    // The drawn colour may lag behind the steps, so it is set to the exact target here.
    SetColor(m_TargetScreenOverlayColor);
    // Makes IsFadeing false while the callback runs, unless the callback starts a new fade.
    FPassTime = FFadeDuration;
    onDropped = nullptr;
    // The member is emptied before the call, so a fade started by the callback can store its own
    // there.
    std::exchange(m_OnFadeFinish, nullptr)();

    // Only a colour with nothing left in it ends the overlay: a fade in from white ends at (1, 1, 1, 0) and stays.
    // A fade out that the callback started begins exactly transparent too, and must live to run its own callback.
    if (FPassTime >= FFadeDuration && m_CurrentScreenOverlayColor == Color::Clear()) Die();
}

void CameraFade::Die() {
    // Another overlay that holds the handle keeps it.
    if (mInstance == this) mInstance = nullptr;
    Object().Destroy();
}

// Covers a scene load that removes the overlay in mid-fade: whoever waits for the end is told that
// it will not come.
void CameraFade::OnDestroy() { DropCallback(); }

void CameraFade::OnQuit() {
    // Cleared first, so that the destruction at quitting does not run the callback.
    onDropped = nullptr;
    mInstance = nullptr;
}

void CameraFade::CatchUpWithSteps() {
    const Color& current = m_CurrentScreenOverlayColor;
    if (current == m_TargetScreenOverlayColor || accumulatedTime == 0) return;
    // Several steps may pass between two draws, or none, so their time is summed and used up here.
    const float change = m_DeltaColor.a * std::exchange(accumulatedTime, 0);
    // Stops at the target instead of passing it: at opacity 0.95 with target 1, a change of 0.08
    // is more than the 0.05 left, so the target is taken.
    const bool arrives = Math::Abs(current.a - m_TargetScreenOverlayColor.a) <= Math::Abs(change);
    SetColor(arrives ? m_TargetScreenOverlayColor : current.WithAlpha(current.a + change));
}

void CameraFade::OnGui() {
    constexpr float Margin = 10;
    // Comes before the return below, so that the colour keeps pace while the overlay is hidden.
    CatchUpWithSteps();
    if (m_CurrentScreenOverlayColor.a <= 0 || FadeBypass::IsAnyRunning()) return;
    // The label starts 10 outside the top left corner. For a width of 800 it is 810 wide and ends
    // at the right edge.
    const Vector2 size = Gui::ScreenSize() + Margin;
    Gui::Label({-Margin, -Margin, size.x, size.y}, {}, m_BackgroundStyle);
}

void FadeBypass::OnEnable() {
    ++runningCount;
    // Lifts the locks at once instead of on the next frame.
    OnFrame();
}

void FadeBypass::OnFrame() {
    if (!CameraFade::IsFadeing()) return;
    const Action& pending = CameraFade::mInstance->m_OnFadeFinish;
    // The callback is noted only if the lock was on, so OnDisable does not impose one that was not
    // there. The check repeats each frame because a fade may begin while the box is shown.
    if (Kordo::eventSystem && !Kordo::eventSystem->IsEnabled()) {
        Kordo::SetEventSystemEnabled(true);
        lockedPointer = pending;
    }
    if (std::exchange(Kordo::IsLockInput, false)) lockedKeys = pending;
}

void FadeBypass::OnDisable() {
    --runningCount;
    // A lock goes back only while the callback that will lift it is still to come.
    const auto isPending = [](const Action& callback) {
        // A later fade has another callback and an empty one fails the first test, so in both
        // cases the lock stays lifted.
        return callback && CameraFade::IsFadeing() && CameraFade::mInstance->m_OnFadeFinish == callback;
    };
    if (isPending(std::exchange(lockedPointer, nullptr))) Kordo::SetEventSystemEnabled(false);
    if (isPending(std::exchange(lockedKeys, nullptr))) Kordo::IsLockInput = true;
}
