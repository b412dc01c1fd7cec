/*
 * Runs stage scripts inside a real battle, both the built-in intro and short scripts put together
 * here. The intro tests use Launch, which stops before the fighters' first step, and then skip,
 * restart or leave at chosen moments while counting OnRoundBegins. The order tests use Start, so
 * the intro is over before Run registers a script named "Test" and sets it going. The
 * StageController is one shared instance, so its state carries over from the intro to those
 * scripts.
 */
#include "core/match_events.h"
#include "core/scene_commands.h"
#include "platform/graph/state_graph.h"
#include "screens/battle/leaving.h"
#include "screens/screen_switch.h"
#include "stage/script/stage_controller.h"
#include "support/fight_fixture.h"

namespace {

class StageScripts : public FightTest {
protected:
    using Order = std::pair<std::string, ActionParametersDictionary>;

    /// Runs the orders one after another.
    void Run(const std::vector<Order>& orders) {
        StageScript script;
        for (const auto& [name, parameters] : orders) {
            ActionOrder& order = script.ActionOrders.emplace_back();
            // IDs count from 1 and each order points to the next: three orders give 1 to 2, 2 to 3
            // and 3 to 4. No order has the last number, and there the script ends.
            order.ID = static_cast<int>(script.ActionOrders.size());
            order.NextID = order.ID + 1;
            order.ActionName = name;
            order.ActionParameters() = parameters;
        }
        // The controller may still hold the flag from the intro, so it is cleared before the new
        // script runs.
        stage.IsSkip = false;
        stage.RegisterStageScript("Test", script);
        stage.RunStageScriptByName("Test");
    }

    // Bound when the fixture is built, before Launch has made a game, so Instance must return the
    // same object throughout.
    StageController& stage = StageController::Instance();
};

TEST_F(StageScripts, TheFirstRoundStartsOnceWheneverTheIntroIsSkipped) {
    constexpr int PastTheIntros = 240;
    Launch();
    int rounds = 0;
    // Subscribed once for all passes, which is why the counter is set back to 0 in each of them.
    Kordo::OnRoundBegins.Subscribe([&](int) { ++rounds; });
    std::vector<int> skipFrames = {0, 1, 2, 3, 60, 111, 112, 113, 114, 160};
    for (int frame = 218; frame < PastTheIntros; ++frame) skipFrames.push_back(frame);
    for (const int skipFrame : skipFrames) {
        SCOPED_TRACE(skipFrame);
        rounds = 0;
        Step(skipFrame);
        // A peer's request arrives on any frame, and is repeated until the round is cast.
        for (int frame = 0; frame < 3; ++frame) {
            stage.DoSkipIntro();
            Step();
        }
        ASSERT_TRUE(StepUntil(IsFighting));
        // Leaves time for a second, belated start of the round to be counted.
        Step(10);
        EXPECT_EQ(rounds, 1);
        EXPECT_TRUE(IsIdle(1) && IsIdle(2));
        EXPECT_FALSE(Kordo::freeCamera);
        Kordo::RepeatBattle();
        // RepeatBattle builds the fighters anew. The pointer is tested first because P2()
        // dereferences it.
        ASSERT_TRUE(StepUntil([] { return Kordo::p2ControlsScript && P2().FIsStart; }));
    }
}

TEST_F(StageScripts, ABattleRestartedDuringItsIntroStartsItsFirstRoundOnceAfterBothIntros) {
    Launch();
    std::vector<std::int64_t> roundFrames;
    Kordo::OnRoundBegins.Subscribe([&](int) { roundFrames.push_back(Kordo::currentFrame); });
    for (const int restart : {1, 2, 3}) {
        // The first restart falls into player 1's intro, the other two into player 2's.
        ASSERT_TRUE(StepUntil([&] { return MoveName(restart == 1 ? 1 : 2) == "Intro"; }, 300));
        Step(5);
        // The last restart comes one frame after a skip, so a skip still being carried out must
        // not reach into the new battle.
        if (restart == 3) {
            stage.DoSkipIntro();
            Step();
        }
        Kordo::RepeatBattle();
        ASSERT_TRUE(StepUntil([] { return Kordo::p2ControlsScript && P2().FIsStart; }));
        for (auto& moves : movesPlayed) moves.clear();
    }
    ASSERT_TRUE(StepUntil(IsFighting, 900));
    // A start left over from one of the abandoned intros would come in during these 300 frames and
    // make the count 2.
    Step(300);
    EXPECT_EQ(roundFrames.size(), 1u);
    EXPECT_TRUE(IsFighting() && IsIdle(1) && IsIdle(2));
    EXPECT_TRUE(P1().state.introPlayed && P2().state.introPlayed);
}

TEST_F(StageScripts, TheIntroStartsOnceAndHidesTheScreenShownBeforeIt) {
    Launch();
    // A handle turns false when its object is destroyed, so it can be asked about the screen
    // afterwards.
    const Handle<KordoScreen> shown = SceneObject::Create("Shown")->Add<KordoScreen>();
    Kordo::currentScreen = shown;
    ASSERT_TRUE(StepUntil([] { return MoveName(1) == "Intro"; }, 300));
    EXPECT_FALSE(shown);
    EXPECT_TRUE(stage.StageParametersInstance.IsPlayIntro);

    // Started once, the intro leaves a screen shown after it alone.
    const Handle<KordoScreen> later = SceneObject::Create("Later")->Add<KordoScreen>();
    Kordo::currentScreen = later;
    Step(5);
    EXPECT_TRUE(later);
}

TEST_F(StageScripts, LeavingABattleDuringItsIntroLeavesNoScriptRunning) {
    Launch();
    ASSERT_TRUE(StepUntil([] { return MoveName(1) == "Intro"; }, 300));
    ASSERT_TRUE(stage.isRuningScript());
    Kordo::LeaveBattle(SwitchCommand::GoToMainMenu);
    ASSERT_TRUE(StepUntil(Kordo::IsInMenuScene, 300));
    EXPECT_FALSE(stage.isRuningScript());
}

TEST_F(StageScripts, IntrosPlayInTurnAndMayBeMissing) {
    Launch();
    P1().MoveSet().intro = nullptr;
    // Ten frames are too few for an intro to play, so player 2's can begin in time only if the
    // missing one is passed over at once.
    ASSERT_TRUE(StepUntil([] { return MoveName(2) == "Intro"; }, 10));
    EXPECT_TRUE(stage.isRuningScript());
    EXPECT_TRUE(StepUntil(IsFighting));
    EXPECT_FALSE(stage.isRuningScript());
}

TEST_F(StageScripts, ABadOrderIsLoggedAndPassedOver) {
    Start();
    // Each order fails for one reason: an unreadable value, a name that nothing has, or a
    // parameter left out. "inf" does read as a number, but a wait of that length would never end.
    const std::vector<Order> orders = {
        {"WaitForTime", {{"WaitTime", "soon"}}},
        {"WaitForTime", {{"WaitTime", "inf"}}},
        {"WaitPlayIntro", {{"PlayerName", "Nobody"}}},
        {"KillCurrentMove", {}},
        {"SwitchPlayer", {{"PlayerName", "Player1"}, {"SwitchTag", "off"}}},
        {"SwitchStageUI", {{"UIName", "Nothing"}, {"SwitchTag", "0"}}},
        {"SwitchUIScreen", {{"ScreenName", "Player1"}}},
        {"SendEventForFSM", {{"FSMObj", "Nothing"}, {"FSMVersibleValue", "1"}}},
        {"WaitForFSM", {}},
    };
    Run(orders);
    // One frame for each order, so none of them may hold up the script, and each must log exactly
    // one line.
    Step(static_cast<int>(orders.size()));
    EXPECT_FALSE(stage.isRuningScript());
    EXPECT_EQ(game->log.Count("missing or bad"), static_cast<int>(orders.size()));
    // The tag "off" must be refused, not taken for 0, which would have hidden player 1.
    EXPECT_TRUE(P1().Object().IsActive());
}

TEST_F(StageScripts, AScriptSignalsAGraphAndWaitsForItsAnswer) {
    Start();
    SceneObject* lift = SceneObject::Create("Lift");
    auto* release = lift->Add<SetStageActionOrderParameter>();
    release->StageScriptName = "Test";
    release->IsUseCurrActionOrder = true;
    auto* graph = lift->Add<StateGraph>();
    graph->numbers["Floor"] = 0;
    graph->states.resize(3);
    graph->states[0].name = "Waiting";
    // "Go" is the only transition. Nothing leads on from Moving, so the graph stays there until
    // the test moves it.
    graph->states[0].transitions["Go"] = "Moving";
    graph->states[1].name = "Moving";
    graph->states[2].name = "Arrived";
    // Entering Arrived calls ReleaseStageScript on the lift, and that lets the waiting script go
    // on.
    graph->states[2].onEnter = {{lift, "ReleaseStageScript", ""}};

    Run({{"SendEventForFSM",
          {{"FSMObj", "Lift"}, {"FSMVersibleName", "Floor"}, {"FSMVersibleValue", "3"}, {"FSMEvents", "Go"}}},
         {"WaitForFSM", {{"Tag", "0"}}},
         {"WaitForTime", {{"WaitTime", "0.5"}}},
         {"SwitchPlayer", {{"PlayerName", "player1"}, {"SwitchTag", "0"}}}});
    // Far longer than the later wait of 0.5 s, so the script would be finished by now if
    // WaitForFSM did not hold it.
    Step(60);
    EXPECT_EQ(graph->ActiveStateName(), "Moving");
    EXPECT_EQ(graph->numbers["Floor"], 3);
    graph->SetState("Arrived");
    // The wait of 0.5 s is 30 frames and starts with the release. After 28 player 2 must still be
    // there, and after 36 be gone.
    Step(28);
    EXPECT_TRUE(P2().Object().IsActive());
    Step(8);
    EXPECT_FALSE(P2().Object().IsActive()) << "any name but Player1 selects player 2";
    EXPECT_FALSE(stage.isRuningScript());
}

}  // namespace
