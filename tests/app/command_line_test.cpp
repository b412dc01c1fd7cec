/*
 * Feeds word lists to the command-line reader and launches the runtime with what comes back. A
 * reading yields either launch options or an exit code; the launch tests take the options, clear
 * the window and then look at the deployment settings, which are layered from defaults, the data
 * folder's kordo.yaml and the command line.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/storage/deployment.h"
#include "platform/storage/notices.h"
#include "support/runtime_fixture.h"

namespace {

std::variant<LaunchOptions, int> ReadWords(std::vector<const char*> words) {
    // The program name goes first, as in main's argv. The list was passed by value, so the
    // caller's words stay as they were.
    words.insert(words.begin(), "kordo");
    return ReadCommandLine(static_cast<int>(words.size()), words.data());
}

TEST(CommandLine, AMistakeGivesOneLineAndAFailure) {
    const std::vector<const char*> mistakes[] = {{"--speed"},      {"--profile", "tablet"}, {"--server", "host:port"},
                                                 {"--set", "key"}, {"--data-dir"},          {"stray"}};
    for (const auto& words : mistakes) {
        testing::internal::CaptureStderr();
        const auto result = ReadWords(words);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("kordo: [^\n]+\n"));
        // std::get throws if the reader accepted the words, so a mistake that yields options fails
        // here too.
        EXPECT_NE(std::get<int>(result), 0) << words[0];
    }
}

using Launching = RuntimeTest;

TEST_F(Launching, TheCommandLineOverridesTheDataFolderWhichOverridesTheDefaults) {
    Files::Replace(dataFolder.path + "/kordo.yaml", "server: {address: from.file}\nstore: {name: Ada}");
    auto options = std::get<LaunchOptions>(
        ReadWords({"--data-dir", dataFolder.path.c_str(), "--server", "typed:1", "+connect_lobby", "5"}));
    options.window.reset();
    ASSERT_TRUE(Launch(options));
    // One setting for each layer: the typed address beats the file's, the name stands only in the
    // file, and the flag stands in neither, so its default shows.
    EXPECT_EQ(Deployment::Text("server.address"), "typed:1");
    EXPECT_EQ(Deployment::Text("store.name"), "Ada");
    EXPECT_TRUE(Deployment::Flag("input.controllerPackage"));
}

TEST_F(Launching, ADataFolderFileWithABadValueIsLeftOutAndNamedOnScreen) {
    const std::string file = dataFolder.path + "/kordo.yaml";
    Files::Replace(file, "server: {address: from.file}\ndebug: {rounds: 2147483647}\n");
    auto options = std::get<LaunchOptions>(ReadWords({"--data-dir", dataFolder.path.c_str()}));
    options.window.reset();
    ASSERT_TRUE(Launch(options));
    // The file's address is valid but goes with the bad number: a file counts as a whole or not at
    // all.
    EXPECT_EQ(Deployment::Text("server.address"), "localhost");
    EXPECT_EQ(log.Count(file + ": debug.rounds=2147483647: expected"), 1);
    const std::vector<StoreNotices::Notice> notices = StoreNotices::Take();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].kind, StoreNotices::Kind::Other);
    EXPECT_EQ(notices[0].file, file);
    EXPECT_THAT(notices[0].keptAs, testing::StartsWith("debug.rounds=2147483647: expected"));
}

}  // namespace
