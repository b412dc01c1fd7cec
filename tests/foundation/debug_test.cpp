/*
 * Drives the debug console by command lines and through its panel, and the frame counter by frames
 * of a fixed length. Commands live in the one GMTool, where a component's commands last as long as
 * the component does, and the panel looks them up there.
 */
#include <gmock/gmock.h>

#include "foundation/debug/console.h"
#include "foundation/debug/frame_rate.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "support/runtime_fixture.h"

namespace {

using Console = RuntimeTest;

TEST_F(Console, LinesReachCommandsWhileTheirOwnerLives) {
    GMTool& tool = GMTool::Instance();
    SceneObject* owner = Spawn("Script: {}");
    RunFrames(1);

    EXPECT_TRUE(tool.HandleCommand("ShowDebug  a"));
    // Each space separates, so the two spaces leave an empty parameter 0 before "a".
    EXPECT_THAT(log.Lines(), testing::ElementsAre("Handle ShowDebug", "Parameters 0 :", "Parameters 1 :a"));
    EXPECT_FALSE(tool.HandleCommand("ShowDebug", {}));
    EXPECT_FALSE(tool.HandleCommand(""));
    EXPECT_THAT(tool.AvailableCommands("kill"), testing::ElementsAre("killallenemy"));

    // Names ignore case, so this replaces the owner's command. The replacement does not belong to
    // the owner and must outlive it.
    tool.Register("KILLALLENEMY", [](const CommandParameters& parameters) { return parameters.size() == 1; });
    owner->Destroy();
    // The owner's commands go once a frame has run after Destroy.
    RunFrames(1);
    EXPECT_FALSE(tool.HandleCommand("showdebug"));
    EXPECT_TRUE(tool.HandleCommand("killallenemy now"));
    tool.UnRigisterClass<Script>(nullptr);
    EXPECT_THAT(tool.AvailableCommands(""), testing::IsEmpty());
}

TEST_F(Console, ThePanelListsMatchesAndRunsThemOnlyWhileUnfolded) {
    int runs = 0;
    GMTool::Instance().Register("Heal", [&](const CommandParameters&) { return ++runs > 0; });
    GMTool::Instance().Register("Health", [](const CommandParameters&) { return true; });
    auto* panel = Spawn(R"(
GMCommandUI: {InputText: ./Input, CommandContent: ./List, HandleBtn: ./Run, SwitchBtn: ./Switch}
children: {Input: {InputField: {}}, List: {Text: {}}, Run: {Button: {}}, Switch: {Button: {}}})")
                      ->Get<GMCommandUI>();

    panel->InputText->SetValue("heal");
    // The list follows the text even while the panel is folded. Both names begin with "heal", yet
    // running it must pick the exact name.
    EXPECT_EQ(panel->CommandContent->text, "heal,health");
    panel->HandleBtn->Click();
    EXPECT_EQ(runs, 0);
    panel->SwitchBtn->Click();
    panel->HandleBtn->Click();
    EXPECT_EQ(runs, 1);
}

using FrameRate = RuntimeTest;

TEST_F(FrameRate, TheCounterCountsFramesOrSteps) {
    SceneObject* display = Spawn("Text: {}\nFPSCounter: {}");
    // A power of two is exact in binary, so 64 frames add up to two seconds without rounding.
    const double frameTime = 1.0 / 32;
    RunFrames(64, frameTime);
    EXPECT_EQ(display->Get<Text>()->text, "32 FPS");

    FPSCounter::Ins->Mode = FPSCounter::CountSteps;
    // Two frames go by for each counted step: 32 steps in 64 frames, or two seconds, give 16 a
    // second.
    for (int step = 0; step < 32; ++step) {
        RunFrames(2, frameTime);
        FPSCounter::Ins->DoUpdate();
    }
    EXPECT_EQ(display->Get<Text>()->text, "16 FPS");
}

}  // namespace
