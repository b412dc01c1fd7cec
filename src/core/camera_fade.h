/// Covers the whole view with one colour whose opacity changes. It advances in fixed steps.
#pragma once

#include "platform/base/action.h"
#include "platform/ui/gui.h"

class CameraFade : public GuiComponent {
public:
    static inline Handle<CameraFade> mInstance;
    /// Made when there is none. It lives in the current scene, until a fade in has ended on the clear colour, with all
    /// four components 0.
    static CameraFade* instance();

    /// A fade in goes from the colour to clear, a fade out from clear to the colour, where it stays. With a duration
    /// of 0 or less the callback runs before this returns. Otherwise a later fade or a scene load may drop it, and
    /// `onDropped` runs in its place. The delay is not used.
    static void StartAlphaFade(Color newScreenOverlayColor, bool isFadeIn, float fadeDuration, float fadeDelay = 0,
                               Action OnFadeFinish = {}, Action onDropped = {});
    static bool IsFadeing();
    static void SetScreenOverlayColor(Color color);

    GuiStyle m_BackgroundStyle;
    Ref<Texture> m_FadeTexture;
    Color m_CurrentScreenOverlayColor = Color::Clear();
    Color m_TargetScreenOverlayColor = Color::Clear();
    /// Per second.
    Color m_DeltaColor = Color::Clear();
    int m_FadeGUIDepth = -1000;
    Action m_OnFadeFinish;
    /// Step time that the drawn colour has not yet caught up with.
    float accumulatedTime = 0;
    float FFadeDuration = 0;
    float FPassTime = 0;

    virtual void FireFadeFinished();
    virtual void DoFixedUpdate();
    void Die();

    void OnCreate() override;
    void OnDestroy() override;
    void OnQuit() override;
    void OnGui() override;
    int GuiDepth() const override { return m_FadeGUIDepth; }

private:
    void init();
    void SetColor(Color color);
    void CatchUpWithSteps();
    void DropCallback();

    Action onDropped;
};

/// For a message box that halts the fade while it is shown. As long as this component runs, the fade does not cover
/// the view, and the pointer and keys that the fade had switched off work.
class FadeBypass : public Component {
public:
    static bool IsAnyRunning() { return runningCount > 0; }

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    static inline int runningCount = 0;
    /// The callbacks of the fades whose locks were lifted.
    Action lockedPointer;
    Action lockedKeys;
};
