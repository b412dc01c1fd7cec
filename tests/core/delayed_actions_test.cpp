/*
 * Drives the lists of delayed actions by hand, one countdown pass at a time, and records which
 * actions run in which pass. Local and synchronized actions go through the core's functions, while
 * the test of changes during a pass uses a list of its own.
 */
#include "core/delayed_actions.h"

#include "core_fixture.h"

namespace {

using Removal = DelayedActionList::Removal;
using DelayedActions = CoreTest;

TEST_F(DelayedActions, SecondsBecomeWholeSteps) {
    const struct {
        float seconds;
        // Sixty steps make a second: 0.05 gives 3 and 0.9 gives 54. Shorter or negative delays
        // still wait for the first pass.
        int pass;
    } cases[] = {{-1, 1}, {0.01f, 1}, {0.05f, 3}, {0.9f, 54}};
    for (const auto& c : cases) {
        int pass = 0;
        std::vector<int> runs;
        Kordo::DelayLocalAction([&] { runs.push_back(pass); }, c.seconds);
        while (++pass < 60) Kordo::CountDownLocalActions();
        EXPECT_EQ(runs, std::vector{c.pass}) << c.seconds;
    }
}

TEST_F(DelayedActions, AnActionMayChangeTheListThatRunsIt) {
    DelayedActionList list;
    std::string ran;
    const auto note = [&](char name) { return Action([&ran, name] { ran += name; }); };
    // Kept in a variable because removal looks for an equal action, and a copy of this one counts
    // as equal.
    const Action a = note('a');
    const struct {
        const char* change;
        std::function<void()> apply;
        const char* passes;
    } cases[] = {
        {"none", [] {}, "cxba|"},
        {"append",
         [&] {
             list.Add({note('n'), 0});
         },
         "cxba|n"},
        {"remove an earlier one", [&] { list.Remove(a); }, "cxb|"},
        {"clear", [&] { list.Clear(); }, "cx|"},
        {"clear and refill",
         [&] {
             list.Clear();
             for (const char name : {'n', 'o', 'p'}) list.Add({note(name), 0});
         },
         "cx|pon"},
    };
    for (const Removal removal : {Removal::BeforeRunning, Removal::AfterRunning}) {
        for (const auto& c : cases) {
            ran.clear();
            const Action changer = [&] {
                ran += 'x';
                c.apply();
            };
            // A pass runs from the last entry to the first, so c comes before the changer, and b
            // and a after it. Additions made meanwhile wait for the next pass, even with 0 steps:
            // n, o and p then run as "pon".
            for (const Action& action : {a, note('b'), changer, note('c')}) list.Add({action, 1});
            list.CountDown(removal);
            ran += '|';
            list.CountDown(removal);
            EXPECT_EQ(ran, c.passes) << c.change;
            EXPECT_TRUE(list.IsEmpty()) << c.change;
        }
    }
}

TEST_F(DelayedActions, EqualActionsKeepTheirOwnCounts) {
    int pass = 0;
    std::vector<int> runs;
    const Action action = [&] { runs.push_back(pass); };
    for (const int steps : {9, 5, 1}) Kordo::DelaySynchronizedAction(action, steps);
    // Three equal entries wait 9, 5 and 1 steps. The update reaches only the first one added and
    // turns its 9 into 3, so the runs fall in passes 1, 3 and 5.
    EXPECT_TRUE(Kordo::FindAndUpdateDelaySynchronizedAction(action, 0.05f));
    while (++pass < 12) Kordo::CountDownSynchronizedActions();
    EXPECT_EQ(runs, (std::vector{1, 3, 5}));
    EXPECT_FALSE(Kordo::FindDelaySynchronizedAction(action));
}

TEST_F(DelayedActions, SynchronizedOnesWaitOutAFreezeAndComeBackWithASnapshot) {
    int runs = 0;
    Kordo::DelaySynchronizedAction([&] { ++runs; }, 1);
    const MatchState snapshot = Kordo::match;
    Kordo::freezePhysics = true;
    Kordo::CountDownSynchronizedActions();
    EXPECT_EQ(runs, 0);
    for (const int expected : {1, 2}) {
        // The snapshot holds the waiting action and dates from before the freeze, so restoring it
        // brings back both the action and the running clock. The counter lies outside the match
        // and keeps adding up.
        Kordo::match = snapshot;
        Kordo::CountDownSynchronizedActions();
        EXPECT_EQ(runs, expected);
    }
}

}  // namespace
