/// The game in a real window on a virtual X server, worked by real key events.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <set>

#include "app/launch.h"
#include "core/battle_flow.h"
#include "core/config.h"
#include "fighters/controls_script.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/base/temp_folder.h"
#include "platform/content/content.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/time.h"
#include "sim/child_process.h"
#include "support/raw_client.h"

namespace {

// Real time, not game time. It is a limit for failures only, since each wait ends as soon as its
// condition holds.
constexpr double PatienceSeconds = 120;

/// Runs a shell command in place of the calling process.
bool Become(const std::string& command) {
    // execl returns only if it fails, so false means that nothing was started. The exec inside the
    // command replaces the shell as well, so a signal to the child process reaches the program
    // itself and not a shell around it.
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    return false;
}

// Steps the game in this process. The condition is evaluated again for the result, so it must not
// change anything.
bool RunUntil(const std::function<bool()>& condition) {
    const double deadline = Time::Real() + PatienceSeconds;
    while (!condition() && Time::Real() < deadline) MainLoop::RunFrame();
    return condition();
}

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        std::string number;
        // The server writes the number of its display and then a line break. Waiting for the break
        // avoids taking half a number, such as the 1 of 10.
        ASSERT_TRUE(
            Eventually([&] { return (number = Files::Read(folder.path + "/display").value_or("")).ends_with('\n'); }));
        // Set before anything starts the game, since SDL reads these when it initialises; child
        // processes inherit them too.
        setenv("DISPLAY", (":" + std::string(Trim(number))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    /// Only an X server that is asked to stop tidies up after itself.
    void TearDown() override {
        xServer.Signal(SIGTERM);
        xServer.Finish(10);
    }

    static void Xdotool(const std::string& words) { ASSERT_EQ(std::system(("xdotool " + words).c_str()), 0); }
    std::string GameCommand() const {
        return fmt::format("'{}/../kordo' --data-dir '{}/data'", Content::DefaultFolder(), folder.path);
    }

    // The server's command writes into the folder, so the folder has to be declared first.
    TempFolder folder;
    ChildProcess xServer{[this] {
        return Become(fmt::format("Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp >'{}/display'", folder.path));
    }};
};

TEST_F(RealWindow, TwoPlayersFightFromOneKeyboard) {
    ASSERT_TRUE(
        Launch({.dataFolder = folder.path, .settings = {"debug.start=versus"}, .window = Window::Mode::OnScreen}));
    // The middle of the 1280x720 screen. No window manager runs here, so keys can depend on which
    // window is under the pointer.
    Xdotool("mousemove 640 360");
    ASSERT_TRUE(RunUntil([] {
        return Kordo::gameRunning && Kordo::GetControlsScript(2) && !Kordo::config->lockInputs &&
               !Kordo::config->lockMovements && !Kordo::IsGameEnd;
    }));
    const ControlsScript& first = *Kordo::GetControlsScript(1);
    const ControlsScript& second = *Kordo::GetControlsScript(2);

    // Both keys are down together, so each fighter has to walk towards the other at the same time.
    Xdotool("keydown d keydown Left");
    EXPECT_TRUE(RunUntil([&] { return first.TPosition().x > -2 && second.TPosition().x < 2; }));
    Xdotool("keyup Left key y");
    EXPECT_TRUE(RunUntil([&] { return second.state.currentSubState == SubStates::Stunned; }));

    std::set<int> colours;
    // Packs a pixel into one number, 0xRRGGBB. A blank or single-coloured window would give far
    // fewer than 500 different ones.
    for (const Color32& pixel : Window::Capture().pixels) colours.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    EXPECT_GT(colours.size(), 500u);
    // The window has to close while its server still runs, and TearDown stops the server.
    MainLoop::Shutdown();
}

TEST_F(RealWindow, TheProgramOpensItsWindowAndQuitsCleanly) {
    ChildProcess game([this] { return Become(GameCommand()); });
    // Waits until a window of that name exists, so the signal cannot arrive before the game is up.
    Xdotool("search --sync --name Kordo >/dev/null");
    game.Signal(SIGTERM);
    EXPECT_TRUE(game.Finish(PatienceSeconds));
}

TEST_F(RealWindow, WithoutADisplayTheProgramSaysSoInOneLine) {
    const std::string output = folder.path + "/output";
    // SetUp has set DISPLAY for this process and its children, so it is removed again for this
    // one. The false is the program's failing exit.
    EXPECT_FALSE(RunInChild([&] { return Become(fmt::format("env -u DISPLAY {} 2>'{}'", GameCommand(), output)); }));
    // The whole output has to match: one line that is not empty, and nothing after it.
    EXPECT_THAT(Files::Read(output).value(), testing::MatchesRegex("[^\n]+\n"));
}

}  // namespace
