/*
 * Writes YAML files to the path that the application reads its settings from, loads them through
 * Deployment, and checks values, log lines, timing and player notices. The fixture has to set the
 * application's data folder before a load, since the load itself takes no path. Log lines and
 * notices pile up over a test, so their order and number count: the log is compared with its state
 * before a load, and notices are taken in one go after several.
 */
#include "platform/storage/deployment.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/storage/notices.h"
#include "support/runtime_fixture.h"

namespace {

class DeploymentFile : public RuntimeTest {
protected:
    DeploymentFile() { Application::dataFolder = dataFolder.path; }

    /// Seconds that a load of the defaults and the overrides takes.
    static double TimedLoad() {
        const auto start = std::chrono::steady_clock::now();
        Deployment::Load();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    const std::string path = dataFolder.path + "/kordo.yaml";
};

TEST_F(DeploymentFile, ALargeFileReadsInTimeThatGrowsWithItsSize) {
    // If time grew with the square of the size, 8 s for 40,000 keys would become 2.5 * 2.5 * 8 =
    // 50 s here, so the bound of 10 s tells the two kinds of growth apart.
    constexpr int Keys = 100'000;
    std::string text = "server:\n";
    for (int key = 0; key < Keys; ++key) text += fmt::format("  key{}: {}\n", key, key);
    ASSERT_TRUE(Files::Replace(path, text));
    // Time that grew with the square of the size took 8 s for 40,000 keys.
    EXPECT_LT(TimedLoad(), 10);
    EXPECT_EQ(Deployment::Int("server.key99999"), 99'999);

    // The two entries for "a" have another key between them, so a check of neighbours alone would
    // miss the repeat.
    Files::Replace(path, "a: 1\nb: 2\na: 3\n");
    Deployment::Load();
    EXPECT_EQ(log.Count("written twice"), 1);
}

TEST_F(DeploymentFile, AFileBeyondTheLimitIsRefusedUnread) {
    Files::Replace(path, "server: {host: far.away}\n");
    // Growing the file to 314,572,800 bytes leaves its valid first line in place. A reader that
    // took only the head of the file would therefore find server.host.
    std::filesystem::resize_file(path, std::uintmax_t{300} << 20);
    EXPECT_LT(TimedLoad(), 2);
    EXPECT_FALSE(Deployment::Has("server.host"));
    EXPECT_EQ(log.Count("larger than"), 1);
}

TEST_F(DeploymentFile, AFileThatCannotBeUsedIsLeftOutWholeAndThePlayerIsTold) {
    OpenContent();
    // "debug.rounds=" has 13 characters, so a length over 14 means a value of two or more:
    // "debug.rounds=9" passes and "debug.rounds=10" is complained of. An empty answer is no
    // complaint.
    const auto roundsUpToNine = [](const std::string& setting) -> std::string {
        return setting.starts_with("debug.rounds=") && setting.size() > 14 ? setting + ": expected 1 to 9" : "";
    };
    // Nine items at the lowest level and nine aliases on each of the nine levels above make 9^10 =
    // 3,486,784,401 items from ten short lines, so the load must stop before it expands them.
    std::string bomb = "l0: &l0 [a, a, a, a, a, a, a, a, a]\n";
    for (int level = 1; level < 10; ++level) {
        bomb += fmt::format("l{0}: &l{0} [*l{1}, *l{1}, *l{1}, *l{1}, *l{1}, *l{1}, *l{1}, *l{1}, *l{1}]\n", level,
                            level - 1);
    }
    const struct {
        std::string text;
        std::string why;
    } cases[] = {
        {"server: {address: far.away}\ndebug: {rounds: 2147483647}\n", "debug.rounds=2147483647: expected"},
        {"server: {address: far.away}\nloop: &loop [*loop]\n", "inside its own anchor"},
        {"server: {address: far.away}\n" + bomb, "expand to more"},
        {"[server, address]\n", "expected a map of settings"},
        {"server: {address: far.away\n", path + ":"},
    };
    for (const auto& [text, why] : cases) {
        ASSERT_TRUE(Files::Replace(path, text));
        const std::vector<std::string> before = log.Lines(Log::Level::Error);
        const auto start = std::chrono::steady_clock::now();
        Deployment::Load(roundsUpToNine);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0) << why;
        // Where a case names far.away, the default must still stand: one bad part drops the good
        // address with it.
        EXPECT_EQ(Deployment::Text("server.address"), "localhost") << why;
        const std::vector<std::string> errors = log.Lines(Log::Level::Error);
        // The log keeps the errors of earlier cases, so only growth by one counts. It is an ASSERT
        // because back() needs a line to return.
        ASSERT_EQ(errors.size(), before.size() + 1) << why;
        EXPECT_THAT(errors.back(), testing::HasSubstr(path)) << why;
        EXPECT_THAT(errors.back(), testing::HasSubstr(why));
    }
    // Each file is named once, however often it is read, with what is wrong in it.
    const std::vector<StoreNotices::Notice> notices = StoreNotices::Take();
    // Nothing took notices inside the loop, so they line up with the cases by index; equal sizes
    // keep cases[i] in range.
    ASSERT_EQ(notices.size(), std::size(cases));
    for (std::size_t i = 0; i < notices.size(); ++i) {
        EXPECT_EQ(notices[i].kind, StoreNotices::Kind::Other);
        EXPECT_EQ(notices[i].file, path);
        // The unclosed map is recognised in the log by the path alone. The notice has the path in
        // a field of its own and must not repeat it, so "line " is looked for instead.
        EXPECT_THAT(notices[i].keptAs, testing::HasSubstr(cases[i].why == path + ":" ? "line " : cases[i].why));
        EXPECT_THAT(notices[i].keptAs, testing::Not(testing::HasSubstr(path)));
    }
    // The last case's text is still in place, so this reads the same fault again.
    Deployment::Load(roundsUpToNine);
    EXPECT_TRUE(StoreNotices::Take().empty());

    // One that cannot be opened at all is told of as a store's file would be.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    Deployment::Load(roundsUpToNine);
    EXPECT_THAT(StoreNotices::Take(),
                testing::ElementsAre(StoreNotices::Notice{.kind = StoreNotices::Kind::CannotOpen, .file = path}));
}

}  // namespace
