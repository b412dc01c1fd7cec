/// Frame-rate displays. Each writes to the text on its own object.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class Text;

class FPSCounter : public Component {
public:
    static constexpr int CountFrames = 1;
    static constexpr int CountSteps = 2;

    /// The one that started last.
    static inline Handle<FPSCounter> Ins;
    int Mode = CountFrames;
    KORDO_FIELDS(Mode)

    /// The frame loop calls this once per simulated step.
    void DoUpdate();

    void OnStart() override;
    void OnFrame() override;

private:
    void CountOne();

    int m_FpsAccumulator = 0;
    float m_FpsNextPeriod = 0;
    int m_CurrentFps = 0;
    Handle<Text> m_Text;
};

/// Puts a counter on the canvas once it is enabled.
class FPSCreater : public Component {
public:
    Template<> FpsUIPrefab;
    bool OnAwake = false;
    int Mode = FPSCounter::CountFrames;
    KORDO_FIELDS(FpsUIPrefab, OnAwake, Mode)

    void SetEnable(int aMode);

    void OnCreate() override;
    void OnFrame() override;

private:
    bool m_IsCreat = false;
};

/// Shows the current, lowest, highest and mean frame rate of each period.
class UI_FrameRateMonitor : public Component {
public:
    /// Seconds.
    float m_UpdateFrequency = 1;
    KORDO_FIELDS(m_UpdateFrequency)

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Measure();
    void Show(const std::string& text) const;
};
