/*
 * Measures frame rates in real time and writes them to a text. FPSCounter counts calls, from
 * frames or from simulated steps as its Mode says, and publishes itself in Ins once started.
 * FPSCreater places a counter on the canvas and passes its mode on, through Ins or when the copy
 * is made. UI_FrameRateMonitor runs a routine that collects single frame times instead.
 */
#include "foundation/debug/frame_rate.h"

#include "foundation/debug/canvas_placement.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace {

/// Seconds.
constexpr float MeasuringPeriod = 0.5f;
constexpr Vector2 CounterPosition{-887, 0.6f};

struct FrameTimes {
    float shortest = Math::Infinity;
    float longest = 0;
    float sum = 0;
    int count = 0;

    void Add(float seconds) {
        shortest = std::min(shortest, seconds);
        longest = std::max(longest, seconds);
        sum += seconds;
        ++count;
    }
};

std::string Describe(const FrameTimes& times, float latest) {
    // The longest frame gives the lowest rate, and the mean is frames over total time: frames of
    // 0.01, 0.01 and 0.02 seconds show Min 50, Max 100 and Avg 3 / 0.04 = 75.
    return fmt::format(
        " Now: {0:.2f}  Min: {1:.2f}  Max: {2:.2f}  Avg: {3:.2f}  Delta: {4:.4f} / {0:.2f}   Time: {5:.2f}", 1 / latest,
        1 / times.longest, 1 / times.shortest, static_cast<float>(times.count) / times.sum, latest, Time::Real());
}

}  // namespace

void FPSCounter::OnStart() {
    m_FpsNextPeriod = Time::Real() + MeasuringPeriod;
    m_Text = Object().Get<Text>();
    Ins = this;
}

void FPSCounter::OnFrame() {
    if (Mode == CountFrames) CountOne();
}

void FPSCounter::DoUpdate() {
    if (Mode == CountSteps) CountOne();
}

void FPSCounter::CountOne() {
    ++m_FpsAccumulator;
    const float now = Time::Real();
    if (now <= m_FpsNextPeriod) return;
    // The divisor is the time since the period began, not the nominal half second: 26 calls
    // between 10 and 10.52 seconds give 26 / 0.52 = 50.
    m_CurrentFps = Math::ToInt(static_cast<float>(m_FpsAccumulator) / (now + MeasuringPeriod - m_FpsNextPeriod));
    m_FpsAccumulator = 0;
    m_FpsNextPeriod = now + MeasuringPeriod;
    if (m_Text) m_Text->text = fmt::format("{} FPS", m_CurrentFps);
}

void FPSCreater::OnCreate() {
    // True here means that there is nothing to create, so OnFrame returns at once even after
    // SetEnable.
    m_IsCreat = !OnAwake || !FpsUIPrefab;
    SetEnabled(false);
}

void FPSCreater::SetEnable(int aMode) {
    Mode = aMode;
    SetEnabled(true);
    if (FPSCounter::Ins) FPSCounter::Ins->Mode = aMode;
}

void FPSCreater::OnFrame() {
    if (m_IsCreat) return;
    const SceneObject* display = InstantiateOnCanvas(*FpsUIPrefab, CounterPosition);
    if (!display) return;
    if (auto* counter = display->Get<FPSCounter>()) counter->Mode = Mode;
    m_IsCreat = true;
}

void UI_FrameRateMonitor::OnEnable() {
    Show(" Resetting fps ...");
    StartRoutine(Measure());
}

Routine UI_FrameRateMonitor::Measure() {
    while (true) {
        // The frame that changed the text is left out of the measure.
        co_await Wait::NextFrame();
        const float periodEnd = Time::Real() + m_UpdateFrequency;
        FrameTimes times;
        // The test comes last, so Describe gets at least one frame to divide by, however short the
        // period.
        do {
            co_await Wait::NextFrame();
            times.Add(Time::RealDelta());
        } while (Time::Real() <= periodEnd);
        Show(Describe(times, Time::RealDelta()));
    }
}

void UI_FrameRateMonitor::Show(const std::string& text) const {
    if (Text* display = Object().Get<Text>()) display->text = text;
}
