/// A crash of random play, of whatever kind, leaves the line that repeats the run.
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/base/files.h"
#include "platform/base/temp_folder.h"
#include "sim/monkey.h"

namespace {

/// Never reached, but the compiler cannot know.
volatile int deepest = -1;

/// Each call keeps a frame of its own, which the compiler cannot fold away.
int Overflow(int depth) {
    if (depth == deepest) return 0;
    volatile char frame[256] = {};
    frame[0] = static_cast<char>(depth);
    return Overflow(depth + 1) + frame[0];
}

volatile int quotient = 0;

/// Both are read at run time, so that the processor itself divides by zero.
void DivideByZero() {
    volatile int numerator = 1;
    volatile int zero = 0;
    quotient = numerator / zero;
}

struct Outcome {
    /// Killed by a signal, or ended by a sanitizer's report.
    bool crashed = false;
    std::string errors;
};

/// Runs the crash in a child that watches for faults from step 41 on, with the child's standard error kept.
Outcome CrashWatched(void (*crash)(), void (*before)() = nullptr) {
    const TempFolder folder;
    const std::string errors = folder.path + "/errors";
    const pid_t child = fork();
    if (child == 0) {
        if (!std::freopen(errors.c_str(), "w", stderr)) std::_Exit(EXIT_FAILURE);
        if (before) before();
        DriverOptions options;
        options.seed = 5;
        const FaultWatch watch(options, {});
        FaultWatch::SetStep(41);
        crash();
        std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != EXIT_SUCCESS),
            Files::Read(errors).value_or("")};
}

TEST(FaultWatch, EveryKindOfCrashPrintsTheLineThatRepeatsIt) {
    // A sanitizer's report of its own may follow the line.
    void (*const crashes[])() = {[] { Overflow(0); }, DivideByZero, [] { std::abort(); }};
    for (std::size_t i = 0; i < std::size(crashes); ++i) {
        const Outcome outcome = CrashWatched(crashes[i]);
        EXPECT_TRUE(outcome.crashed) << i;
        EXPECT_THAT(outcome.errors, testing::StartsWith("kordo-sim monkey: a fault in step 42; to replay it: "
                                                        "kordo-sim monkey --profile desktop --seed 5 --steps 42\n"))
            << i;
    }
}

TEST(FaultWatch, TheHandlerThatWasThereBeforeStillRuns) {
    // A sanitizer's handler, which prints its report, stands in the same place.
    const Outcome outcome = CrashWatched([] { Overflow(0); },
                                         [] {
                                             std::signal(SIGSEGV, [](int) {
                                                 constexpr char Report[] = "the earlier handler\n";
                                                 (void)!write(STDERR_FILENO, Report, sizeof Report - 1);
                                                 std::_Exit(3);
                                             });
                                         });
    EXPECT_THAT(outcome.errors, testing::MatchesRegex("kordo-sim monkey: a fault in step 42; [^\n]+\n"
                                                      "the earlier handler\n"));
}

}  // namespace
