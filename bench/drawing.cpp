/// The cost of drawing a busy fight at 960 x 540. The targets are at most 150 "drawCalls" and, at quality 0 on a
/// software rasteriser, at least 30 "fps". Each picture is also read back, which a window does not need.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/window.h"
#include "shared_fight.h"

namespace {

constexpr int Width = 960;
constexpr int Height = 540;
constexpr int Frames = 600;

void Draw(benchmark::State& state) {
    SteppedFight& fight = SharedFight();
    if (!Window::Open("Kordo", Window::Mode::OffScreen)) return state.SkipWithError("OpenGL ES 3 is not available");
    Display::PinSize(Width, Height);
    Quality::SetLevel(static_cast<int>(state.range(0)));
    Graphics::WarmUpShaders();
    SteppedFight::Restart();

    ScriptedPair scripts(1);
    int frame = 0;
    Graphics::Statistics most;
    for ([[maybe_unused]] const auto iteration : state) {
        SteppedFight::Apply(frame, scripts.Next());
        fight.Settle(frame++);
        benchmark::DoNotOptimize(Window::Capture());
        most = {std::max(most.drawCalls, Graphics::LastFrame().drawCalls),
                std::max(most.triangles, Graphics::LastFrame().triangles)};
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
    state.SetLabel(state.range(0) == 0 ? "target: at least 30 fps, at most 150 draw calls"
                                       : "target: at most 150 draw calls");
    Window::Close();
}

}  // namespace

BENCHMARK(Draw)->ArgName("quality")->DenseRange(0, 2)->Iterations(Frames)->UseRealTime()->Unit(benchmark::kMillisecond);
