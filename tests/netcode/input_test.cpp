/*
 * Checks how one frame of input is normalised, compared, hashed, buffered and recorded. The
 * FrameInput tests fix the rules on which buffers and recordings rely, above all that time takes
 * no part in equality. The recording tests write a text file with AddRec and DoRec, then read it
 * back with DoReRec into one buffer for each side. They share a temporary folder that stands in as
 * the application's data folder.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <unordered_set>

#include "netcode/rec_input_frame.h"
#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/base/temp_folder.h"

namespace {

using enum NetworkButtonPress;
constexpr std::int8_t NoOption = FrameInput::NullSelectedOption;

TEST(FrameInput, AxesBecomeDigitalAndAgreeWithTheBits) {
    const struct {
        FrameInput input;
        NetworkButtonPress buttons;
        float horizontal, vertical;
    } cases[] = {
        {{0.3f, 0, Forward, NoOption, 0}, Forward, 1, 0},
        {{0.3f, 0, None, NoOption, 0}, None, 0, 0},
        {{-0.3f, 0, Forward, NoOption, 0}, None, 0, 0},
        {{-0.5f, 0.5f, Forward | Down | Button1, NoOption, 0}, Back | Up | Button1, -1, 1},
        {{Forward | Back | Down, NoOption}, Down, 0, -1},
        {{Button1 | Up, 3}, None, 0, 0},
    };
    // An axis at 0.3 counts only if the matching bit is set, and a bit against the axis is
    // cleared. At 0.5 the axis decides alone, so -0.5 with Forward gives Back. Opposite bits
    // cancel out, and a selected option clears buttons and axes.
    for (const auto& c : cases) {
        EXPECT_EQ(std::tuple(c.input.buttons, c.input.horizontalAxisRaw, c.input.verticalAxisRaw),
                  std::tuple(c.buttons, c.horizontal, c.vertical))
            << c.input.ToString();
    }
    EXPECT_EQ(FrameInput(1, 0, Button1, NoOption, 1), FrameInput(1, 0, Button1, NoOption, 2)) << "time is not compared";
    EXPECT_THAT(NetworkButtonPressExtensions::ToButtonPresses(Forward | Up | Button1),
                testing::ElementsAre(ButtonPress::Up, ButtonPress::Foward, ButtonPress::Button1));
    // A diagonal is not split into its two directions; it converts to None.
    EXPECT_EQ(NetworkButtonPressExtensions::ToNetworkButtonPress(ButtonPress::DownForward), None);
}

TEST(FrameInput, HashesItsButtonsAndOptionSoThatEqualInputsMeet) {
    const struct {
        FrameInput input;
        int hash;
    } cases[] = {
        {FrameInput(), -128 * 1553},
        {{0.7f, 0, Button1, NoOption, 4}, 17 - 128 * 1553},
        {{Up | Start, 3}, 3 * 1553},
        {FrameInput(std::int8_t{0}), 0},
    };
    // The hash is the buttons plus 1553 times the option. An axis of 0.7 adds Forward to Button1,
    // which makes 17; with option 3 the buttons are cleared first and only 3 * 1553 remains.
    for (const auto& c : cases) {
        EXPECT_EQ(std::hash<FrameInput>()(c.input), static_cast<std::size_t>(c.hash)) << c.input.ToString();
    }
    const std::unordered_set<FrameInput> seen = {{1, 0, Button1, NoOption, 1}, {1, 0, Button1, NoOption, 2}};
    EXPECT_EQ(seen.size(), 1u) << "time is not compared";
}

TEST(InputBuffer, KeepsContiguousFramesWithinItsBound) {
    FluxPlayerInputBuffer buffer;
    // Five frames from 10 on are accepted, so 9 and 15 lie just outside.
    buffer.Initialize(10, 5);
    const FrameInput punch(Button1, NoOption);
    EXPECT_FALSE(buffer.TrySetConfirmedInput(9, punch));
    EXPECT_FALSE(buffer.TrySetConfirmedInput(15, punch));
    EXPECT_TRUE(buffer.IsEmpty()) << "a refused write leaves no holes behind";

    // Writing the last frame first leaves 10 to 13 as holes. They take up room, so the buffer is
    // full, yet they hold no input and nothing can be read from the front.
    EXPECT_TRUE(buffer.TrySetConfirmedInput(14, punch));
    EXPECT_TRUE(buffer.IsFull());
    EXPECT_TRUE(buffer.ChkFrame(12));
    EXPECT_FALSE(buffer.TryGetInput(12));
    EXPECT_THAT(buffer.GetInputBuffer(), testing::IsEmpty());

    // Skips the leading holes, which moves the first frame to the input at 14.
    buffer.ClearNextInput();
    EXPECT_EQ(buffer.FirstFrame, 14);
    EXPECT_EQ(buffer.GetInputBuffer(), std::vector{punch});
    EXPECT_FALSE(buffer.RemoveOneNextInput());
}

class RecordingTest : public testing::Test {
protected:
    RecordingTest() { Application::dataFolder = folder.path; }

    // Declared before the path, which is built from it: members are initialised in order of
    // declaration.
    const TempFolder folder;
    const std::string path = folder.path + "/" + GRecInputFrame::RecordingFile;
    GRecInputFrame recorder;
    FluxPlayerInputBuffer first, second;
};

TEST_F(RecordingTest, ComesBackAsItWasWritten) {
    const FrameInput jump(-1, 1, Button5, NoOption, 1 / 60.0f);
    recorder.AddRec({FrameInput()}, {FrameInput(std::int8_t{-2})});
    recorder.AddRec({jump}, {FrameInput()});
    // With no input for the second side this yields no frame, so two come back and not three.
    recorder.AddRec({jump}, {});
    ASSERT_TRUE(recorder.DoRec());
    // Each input is five fields, each closed by @: horizontal, vertical, buttons, option and time.
    // A line holds both sides and ends in E.
    EXPECT_THAT(*Files::Read(path), testing::StartsWith("0@0@0@-128@0@0@0@0@-2@0@E\n-1@1@262@-128@"));

    ASSERT_TRUE(recorder.DoReRec(first, second));
    EXPECT_EQ(first.GetInputBuffer(), (std::vector{FrameInput(), jump}));
    // Checked separately, because comparing the inputs ignores their time.
    EXPECT_EQ(first.TryGetInput(1)->time, jump.time);
    EXPECT_EQ(second.TryGetInput(0)->selectedOption, -2);

    // The same, as an editor on another system may save it.
    Files::Replace(path, "\xEF\xBB\xBF" + ReplaceAll(*Files::Read(path), "\n", "\r\n"));
    FluxPlayerInputBuffer plain;
    ASSERT_TRUE(recorder.DoReRec(plain, second));
    EXPECT_EQ(plain.GetInputBuffer(), first.GetInputBuffer());
}

TEST_F(RecordingTest, AMissingOrMalformedOneIsRefusedWithItsLine) {
    const Log::Capture log;
    EXPECT_FALSE(recorder.DoReRec(first, second));
    EXPECT_EQ(log.Count("expected a recording"), 1);
    const std::string good = "0@0@0@-128@0@";
    // In turn: a line cut short, a letter for a number, an option too large for a signed byte, and
    // an infinite axis.
    for (const std::string& bad : {good, good + "0@0@x@-128@0@E", good + "0@0@0@300@0@E", good + "inf@0@0@0@0@E"}) {
        Files::Replace(path, good + good + "E\n" + bad + "\n");
        EXPECT_FALSE(recorder.DoReRec(first, second)) << bad;
        // The sound first line is not handed over either; a recording is taken whole or not at
        // all.
        EXPECT_TRUE(first.IsEmpty());
    }
    EXPECT_EQ(log.Count("InputFrameRec.txt cannot be replayed: expected a recorded frame on line 2"), 4);

    // Refused unread, however large.
    std::filesystem::resize_file(path, std::uintmax_t{300} << 20);
    EXPECT_FALSE(recorder.DoReRec(first, second));
    EXPECT_EQ(log.Count("expected a recording of at most"), 1);
}

}  // namespace
