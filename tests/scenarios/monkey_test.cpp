/*
 * Lets a monkey press at random through the game and checks that it neither gets trapped nor loses
 * its repeatability. The replay tests run it in child processes through WalkAtOnce, which sends
 * each report back as text over a pipe and parses it into a Walk. Two walks count as the same when
 * their paths, made of step numbers and places, match exactly. The failure tests first provoke a
 * trap, then run again for the number of steps it took and expect the same trap at the end of the
 * same path.
 */
#include "sim/monkey.h"

#include <gmock/gmock.h>

#include <list>

#include "platform/base/temp_folder.h"

#include "sim/child_process.h"
#include "sim/text_pipe.h"

namespace {

class MonkeyRun : public testing::TestWithParam<const char*> {};

TEST_P(MonkeyRun, RandomPressesNeitherCrashNorTrap) {
    const MonkeyReport report =
        RunMonkey({.profile = *ParseProfile(GetParam()), .settings = {"server.address=127.0.0.1:1"}}, 40000);
    EXPECT_EQ(report.trap, "");
    EXPECT_GT(report.places.size(), 4u);
}

// The profile's own name becomes the end of the test's name.
INSTANTIATE_TEST_SUITE_P(, MonkeyRun, testing::Values("desktop", "touch", "console"),
                         [](const auto& profile) { return profile.param; });

struct Run {
    int steps = 0;
    int longestStay = LongestStay;
};

struct Walk {
    /// Each arrival on a line.
    std::string path;
    // Empty when the run was not trapped. It has to be a single line, because WalkAtOnce splits
    // the report at line ends.
    std::string trap;
    int steps = 0;
};

/// Each run in a process of its own, all at once, which also makes them compete for the machine.
std::vector<Walk> WalkAtOnce(const DriverOptions& options, const std::vector<Run>& runs) {
    // A list does not move its elements as it grows, so the pipe that a child's function refers to
    // stays where it is.
    std::list<TextPipe> pipes;
    std::list<ChildProcess> children;
    for (const Run& run : runs) {
        TextPipe& pipe = pipes.emplace_back();
        children.emplace_back([&] {
            const MonkeyReport report = RunMonkey(options, run.steps, run.longestStay);
            std::string text = fmt::format("{}\n{}\n", report.steps, report.trap);
            for (const auto& [step, place] : report.path) text += fmt::format("{} {}\n", step, place);
            return pipe.Write(text);
        });
        // A reader sees the end of a pipe only when no writing end is left open. Closing the
        // parent's here also keeps it from being passed on to the children started next.
        pipe.CloseWritingEnd();
    }
    std::vector<Walk> walks;
    for (TextPipe& pipe : pipes) {
        // A child that ends without a report counts as 0 steps with the trap "no report" and an
        // empty path.
        const std::string text = pipe.Read().value_or("0\nno report\n");
        const std::size_t first = text.find('\n');
        const std::size_t second = text.find('\n', first + 1);
        // For "1200\nstuck\n5 Menu\n" the line ends are at 4 and 10: the steps are 1200, the trap
        // is the 5 characters from 5 on, and the path starts at 11.
        walks.push_back(
            {text.substr(second + 1), text.substr(first + 1, second - first - 1), std::stoi(text.substr(0, first))});
    }
    return walks;
}

TEST(MonkeyReplay, OneSeedTakesOnePathThroughTheOnlineScreens) {
    const std::vector<Walk> walks = WalkAtOnce({.profile = Profile::Touch, .seed = 3}, {{40000}, {40000}, {40000}});
    // Without this, equal paths would prove nothing about the online screens, and three empty ones
    // would pass as well.
    EXPECT_THAT(walks[0].path, testing::HasSubstr("Network"));
    for (const Walk& walk : walks) EXPECT_EQ(walk.path, walks[0].path);
}

TEST(MonkeyReplay, AFailedRunIsRepeatedStepForStepFromItsCommandLine) {
    // So impatient a monkey is soon trapped.
    constexpr int ShortStay = 1500;
    const DriverOptions options{.profile = Profile::Console, .settings = {"debug.area=1"}, .seed = 8};
    const Walk failed = WalkAtOnce(options, {{40000, ShortStay}})[0];
    ASSERT_NE(failed.trap, "");

    const std::string command = MonkeyCommandLine(options, failed.steps);
    EXPECT_EQ(command,
              fmt::format("kordo-sim monkey --profile console --seed 8 --set debug.area=1 --steps {}", failed.steps));
    // The step count is the last word of the command. ShortStay is not part of the command, so the
    // replay has to be given it again.
    const int steps = std::stoi(command.substr(command.rfind(' ') + 1));
    const Walk again = WalkAtOnce(options, {{steps, ShortStay}})[0];
    EXPECT_EQ(again.trap, failed.trap);
    EXPECT_EQ(again.path, failed.path);
}

TEST(MonkeyReplay, ARunInADataFolderIsRepeatedFromTheFolderAsItWasAtTheStart) {
    constexpr int ShortStay = 1500;
    const TempFolder scratch;
    DriverOptions options{.profile = Profile::Console, .settings = {"debug.area=1"}, .seed = 8};
    options.dataFolder = scratch.path + "/data";
    // A folder with settings and a secret in it already, which the run goes on to change.
    WalkAtOnce(options, {{3000}});
    // The copy has to be taken between the run that fills the folder and the one that fails, as
    // the latter changes what a replay must start from.
    const std::optional<std::string> start = KeepStartOf(options.dataFolder);
    ASSERT_TRUE(start);
    EXPECT_EQ(*start, options.dataFolder + ".start");
    const Walk failed = WalkAtOnce(options, {{40000, ShortStay}})[0];
    ASSERT_NE(failed.trap, "");

    const std::string command = MonkeyCommandLine(options, failed.steps, *start);
    EXPECT_THAT(command, testing::HasSubstr(" --data-from " + *start + " "));
    EXPECT_THAT(command, testing::Not(testing::HasSubstr("--data-dir")));
    // As the command does it: a fresh copy each time, so that the kept folder serves every replay.
    for (int replay = 0; replay < 2; ++replay) {
        const TempFolder fresh;
        ASSERT_TRUE(CopyFolder(*start, fresh.path));
        // Only the folder differs from the failed run; seed, profile and settings stay the same.
        DriverOptions again = options;
        again.dataFolder = fresh.path;
        const Walk repeated = WalkAtOnce(again, {{failed.steps, ShortStay}})[0];
        EXPECT_EQ(repeated.trap, failed.trap);
        EXPECT_EQ(repeated.path, failed.path);
    }
}

}  // namespace
