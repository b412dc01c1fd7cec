// The entry point of every test program. The game keeps process-wide state, so CTest runs each test in a process of
// its own. A test program started without a filter does the same: it runs itself once for each test, so that running
// `build/test_screens` whole gives what `ctest` gives, whatever an earlier test left behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// Set in the environment of a program that runs one test on behalf of a whole run.
constexpr const char* kIsolatedVariable = "KORDO_TEST_ISOLATED";

bool RunsEveryTestHere() {
    return std::getenv(kIsolatedVariable) != nullptr || GTEST_FLAG_GET(filter) != "*" || GTEST_FLAG_GET(list_tests);
}

bool IsDisabled(std::string_view name) {
    return name.starts_with("DISABLED_") && !GTEST_FLAG_GET(also_run_disabled_tests);
}

std::vector<std::string> EnabledTests() {
    std::vector<std::string> names;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            if (IsDisabled(suite.name()) || IsDisabled(test.name())) continue;
            names.push_back(std::string(suite.name()) + "." + test.name());
        }
    }
    return names;
}

/// Runs one test in a child process with the same options, and says whether it passed.
bool RunAlone(const std::string& test, const std::vector<std::string>& options) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return false;
    }
    if (child == 0) {
        std::vector<std::string> words = options;
        words.push_back("--gtest_filter=" + test);
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        setenv(kIsolatedVariable, "1", 1);
        execv("/proc/self/exe", argv.data());
        std::perror("execv");
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int RunEachAlone(const std::vector<std::string>& options) {
    const std::vector<std::string> tests = EnabledTests();
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> failed;
    for (const std::string& test : tests) {
        if (!RunAlone(test, options)) failed.push_back(test);
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\n%zu tests, each in a process of its own, in %.1f s: %zu passed, %zu failed\n", tests.size(), seconds,
                tests.size() - failed.size(), failed.size());
    for (const std::string& test : failed) std::printf("  failed: %s\n", test.c_str());
    return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> options(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (RunsEveryTestHere()) return RUN_ALL_TESTS();
    return RunEachAlone(options);
}
