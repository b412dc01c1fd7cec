/// What loading costs beyond the waits and fades that its screens keep, which make up the game time that a load lasts.
/// Game time follows the machine's in frames of up to `Time::LongestFrame`, so only what a frame takes beyond that
/// makes a player wait longer. Headless, and drawn off screen (by Mesa's software rasteriser where there is no GPU).

#include <chrono>

#include "child_figures.h"
#include "core/battle_flow.h"
#include "core/camera_fade.h"
#include "platform/render/window.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "screens/battle/leaving.h"
#include "sim/player.h"

namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double FramesPerSecond = 60;
constexpr int LongestLoadFrames = 3600;

struct Load {
    int frames = 0;
    double work = 0;
    double longestFrame = 0;
    /// What the frames took beyond what game time follows.
    double added = 0;

    std::string Describe(std::string_view name) const {
        return fmt::format("{} waits {:.2f} s, and its work adds {:.2f} s ({:.2f} s of work, longest frame {:.0f} ms)",
                           name, frames / FramesPerSecond, added, work, longestFrame * 1000);
    }
    void Add(double seconds) {
        ++frames;
        work += seconds;
        longestFrame = std::max(longestFrame, seconds);
        added += std::max(0.0, seconds - Time::LongestFrame);
    }
};

/// Runs and times frames until `isDone`; empty when it never is.
std::optional<Load> TimeUntil(GameDriver& game, const std::function<bool()>& isDone) {
    Load load;
    while (!isDone()) {
        if (load.frames == LongestLoadFrames) return std::nullopt;
        const Steady::time_point start = Steady::now();
        game.RunFrames();
        load.Add(Seconds(Steady::now() - start).count());
    }
    return load;
}

bool ShowsMainMenu() { return SceneObject::Find(Player::MainMenu) && !CameraFade::IsFadeing(); }

/// The figures beside their target; empty when a load did not end.
std::string LoadMenuAndBattle(bool drawn) {
    const Steady::time_point launch = Steady::now();
    GameDriver game({.drawn = drawn, .framesPerSecond = FramesPerSecond});
    const double launchWork = Seconds(Steady::now() - launch).count();
    // An off-screen window draws only when it is asked to.
    if (drawn) MainLoop::OnDraw.Subscribe([] { Window::Capture(); });
    Player player(game);
    // From the launch through the notices and the loading screen to the title.
    std::optional<Load> startUp = TimeUntil(game, [] {
        return (SceneObject::Find("TitleScreen") || SceneObject::Find(Player::MainMenu)) && !CameraFade::IsFadeing();
    });
    if (!startUp || !player.ReachMainMenu()) return "";
    startUp->Add(launchWork);
    Player::EarnAllFighters();

    // From the chosen stage through the loading screen to the battle's start, with the heaviest pairing.
    if (!player.OpenVersus(FightMode::CVC) || !player.AcceptRules() || !player.ChooseFighter(1, 6) ||
        !player.ChooseFighter(2, 9) || !player.ChooseStage(2))
        return "";
    const std::optional<Load> battle = TimeUntil(game, [] { return !Kordo::IsGameEnd; });
    if (!battle || !player.WaitForFight()) return "";

    Kordo::LeaveBattleForMainMenu();
    const std::optional<Load> menu = TimeUntil(game, ShowsMainMenu);
    if (!menu) return "";
    return fmt::format("{}; {}; {} (target: the work adds nothing)", startUp->Describe("start-up"),
                       battle->Describe("battle"), menu->Describe("back to the menu"));
}

void Loading(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    LabelWithChildFigures(
        state, [drawn] { return LoadMenuAndBattle(drawn); }, "a load did not end");
}

}  // namespace

BENCHMARK(Loading)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
