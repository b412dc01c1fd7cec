/*
 * Launches the game as the command line asks and runs frames until a quit is requested. Interrupt
 * and termination signals only make that request, so the shutdown still runs after the current
 * frame. With nothing to launch, it returns the status at once.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "app/command_line.h"
#include "platform/base/application.h"
#include "platform/scene/main_loop.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

/// Runs frames at the target rate. A late frame is not made up for: the fixed steps do the catching up.
void RunUntilQuit() {
    Stopwatch::time_point due = Stopwatch::now();
    while (!Application::IsQuitRequested()) {
        MainLoop::RunFrame();
        if (Application::targetFrameRate <= 0) continue;
        // At 60 frames a second `due` moves on by 16.7 ms; after a frame of 40 ms it becomes now,
        // so the next frame starts at once and no burst follows.
        due = std::max(due + Stopwatch::duration(std::chrono::seconds(1)) / Application::targetFrameRate,
                       Stopwatch::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::variant<LaunchOptions, int> request = ReadCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&request)) return *status;

    Application::arguments.assign(argv + 1, argv + argc);
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Application::Quit(); });
    if (!Launch(std::get<LaunchOptions>(request))) return EXIT_FAILURE;
    RunUntilQuit();
    MainLoop::Shutdown();
    return EXIT_SUCCESS;
}
