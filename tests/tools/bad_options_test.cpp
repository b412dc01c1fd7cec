/// Every program answers an option with a bad value with one line that names the option and the value, and fails.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/base/temp_folder.h"

namespace {

struct Outcome {
    int status = 0;
    std::string out;
    std::string errors;
};

/// Runs a program with the words, each passed as it stands; a bare name is a program of the build.
Outcome RunProgram(const std::string& program, const std::vector<std::string>& words) {
    const TempFolder folder;
    std::string command = program.starts_with('/') ? program : std::string(KORDO_PROGRAMS) + "/" + program;
    for (const std::string& word : words) command += " '" + word + "'";
    command += fmt::format(" >{0}/out 2>{0}/errors </dev/null", folder.path);
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(folder.path + "/out").value_or(""),
            Files::Read(folder.path + "/errors").value_or("")};
}

struct Mistake {
    std::string program;
    std::vector<std::string> words;
    /// What the line must name: the option and the value, or the word that was not known.
    std::vector<std::string> named;
};

void ExpectOneLineNaming(const Mistake& mistake) {
    const Outcome outcome = RunProgram(mistake.program, mistake.words);
    const std::string typed = mistake.program + " " + Join(mistake.words, " ");
    EXPECT_NE(outcome.status, 0) << typed;
    EXPECT_EQ(outcome.out, "") << typed;
    EXPECT_THAT(outcome.errors, testing::MatchesRegex("[^\n]+\n")) << typed;
    for (const std::string& name : mistake.named) EXPECT_THAT(outcome.errors, testing::HasSubstr(name)) << typed;
}

TEST(BadOptions, TheGameAndTheServerNameTheOptionAndTheValue) {
    const Mistake mistakes[] = {
        {"kordo", {"--profile", "tablet"}, {"--profile", "tablet"}},
        {"kordo", {"--server", "host:port"}, {"--server", "host:port"}},
        {"kordo", {"--set", "foo"}, {"--set", "foo"}},
        {"kordo", {"--set", "debug.timer=0"}, {"--set", "debug.timer=0"}},
        {"kordo", {"--set", "debug.p1=abc"}, {"--set", "debug.p1=abc"}},
        {"kordo", {"stray"}, {"stray"}},
        {"kordo-server", {"--max-players", "0"}, {"--max-players", "0"}},
        {"kordo-server", {"--max-players", "abc"}, {"--max-players", "abc"}},
        {"kordo-server", {"--max-players", "99999999999"}, {"--max-players", "99999999999"}},
        {"kordo-server", {"--listen", "a:b:c"}, {"--listen", "a:b:c"}},
        {"kordo-server", {"--title", "/no/title.json"}, {"--title", "/no/title.json"}},
        {"kordo", {"--data-dir", "/etc/passwd"}, {"--data-dir", "/etc/passwd"}},
        {"kordo-server", {"--data-dir", "/etc/passwd"}, {"--data-dir", "/etc/passwd"}},
        {"kordo-bake", {"--source", "/no/such/folder", "--output", "/tmp"}, {"--source", "/no/such/folder"}},
        {"kordo-bench", {"--benchmark_repetitions=abc"}, {"--benchmark_repetitions", "abc"}},
        {"kordo-bench", {"--benchmark_min_time=-1"}, {"--benchmark_min_time", "-1"}},
        {"kordo-bench", {"--benchmark_format=xml"}, {"--benchmark_format", "xml"}},
        {"kordo-bench", {"--benchmark_filter=("}, {"--benchmark_filter", "("}},
        {"kordo-bench", {"--bogus"}, {"--bogus"}},
        {"kordo-bench", {"--benchmark_out=/no/such/folder/out.json"}, {"--benchmark_out", "/no/such/folder/out.json"}},
        {"kordo-bench", {"--benchmark_filter=NoSuchBenchmark"}, {"NoSuchBenchmark"}},
    };
    for (const Mistake& mistake : mistakes) ExpectOneLineNaming(mistake);
}

TEST(BadOptions, TheSimulatorNamesTheOptionAndTheValue) {
    const Mistake mistakes[] = {
        {"kordo-sim", {"bogus"}, {"bogus"}},
        {"kordo-sim", {}, {"command"}},
        {"kordo-sim", {"match", "--seed", "-5"}, {"--seed", "-5"}},
        {"kordo-sim", {"match", "--seed", "18446744073709551616"}, {"--seed", "18446744073709551616"}},
        {"kordo-sim", {"match", "--seed", "abc"}, {"--seed", "abc"}},
        {"kordo-sim", {"match", "--stage", "abc"}, {"--stage", "abc"}},
        {"kordo-sim", {"match", "--p1", "-1"}, {"--p1", "-1"}},
        {"kordo-sim", {"match", "--set", "foo"}, {"--set", "foo"}},
        {"kordo-sim", {"match", "--set", "debug.timer=0"}, {"--set", "debug.timer=0"}},
        {"kordo-sim", {"match", "--set", "debug.timer=-3"}, {"--set", "debug.timer=-3"}},
        {"kordo-sim", {"match", "--set", "debug.p1=abc"}, {"--set", "debug.p1=abc"}},
        {"kordo-sim", {"match", "--level1", "Tough"}, {"--level1", "Tough"}},
        {"kordo-sim", {"monkey", "--steps", "-1"}, {"--steps", "-1"}},
        {"kordo-sim", {"monkey", "--steps", "0"}, {"--steps", "0"}},
        {"kordo-sim", {"monkey", "--profile", "tablet"}, {"--profile", "tablet"}},
        {"kordo-sim", {"synctest", "--frames", "1e3"}, {"--frames", "1e3"}},
        {"kordo-sim", {"replay", "--data-dir", "/tmp", "--times", "0"}, {"--times", "0"}},
        {"kordo-sim", {"online", "--loss", "101"}, {"--loss", "101"}},
        {"kordo-sim", {"online", "--rates", "60", "nan"}, {"--rates", "nan"}},
        {"kordo-sim", {"online", "--p1", "10"}, {"--p1", "10"}},
        {"kordo-sim", {"tour", "/tmp", "--language", "5"}, {"--language", "5"}},
        {"kordo-sim", {"match", "--data-dir", "/etc/passwd"}, {"--data-dir", "/etc/passwd"}},
        {"kordo-sim", {"monkey", "--data-from", "/no/such/folder"}, {"--data-from", "/no/such/folder"}},
        {"kordo-sim", {"match", "--p1", "3000000000"}, {"--p1", "3000000000", "2147483647"}},
        {"kordo-sim", {"attack", "--seconds", "abc"}, {"--seconds", "abc", "600"}},
        {"kordo-sim", {"attack", "--seconds", "0.5"}, {"--seconds", "0.5"}},
        {"kordo-sim", {"attack", "--p95-target", "-5"}, {"--p95-target", "-5"}},
        {"kordo-sim", {"attack", "--p95-target", "nan"}, {"--p95-target", "nan"}},
        {"kordo-sim", {"attack", "--attack", "bogus"}, {"--attack", "bogus"}},
        // These two are known only once the content is open.
        {"kordo-sim", {"match", "--p1", "99"}, {"--p1 99"}},
        {"kordo-sim", {"match", "--stage", "99"}, {"--stage 99"}},
        {"kordo-sim", {"synctest", "--frames", "10", "--p2", "11"}, {"--p2 11"}},
    };
    for (const Mistake& mistake : mistakes) ExpectOneLineNaming(mistake);
}

TEST(BadOptions, ADamagedConfigurationBundleIsNamed) {
    // A program finds its content beside itself: this one has the built content but for one bundle.
    const TempFolder copy;
    const std::filesystem::path built = std::string(KORDO_PROGRAMS) + "/content";
    const std::filesystem::path content = copy.path + "/content";
    std::filesystem::copy_file(std::string(KORDO_PROGRAMS) + "/kordo-sim", copy.path + "/kordo-sim");
    std::filesystem::create_directory(content);
    for (const auto& file : std::filesystem::directory_iterator(built)) {
        std::filesystem::create_symlink(file.path(), content / file.path().filename());
    }
    const std::filesystem::path bundle = content / "GlobalInfo.orrin3d";
    std::string bytes = Files::Read(bundle.string()).value();
    std::filesystem::remove(bundle);
    for (std::size_t i = bytes.size() / 3; i < bytes.size() / 3 + 64; ++i) bytes[i] = static_cast<char>(~bytes[i]);
    ASSERT_TRUE(Files::Replace(bundle.string(), bytes));

    const Outcome outcome = RunProgram(copy.path + "/kordo-sim", {"match"});
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.errors, testing::MatchesRegex("[^\n]+\n"));
    EXPECT_THAT(outcome.errors, testing::HasSubstr(bundle.string() + " is missing or damaged"));
}

}  // namespace
