// The entry point of every test program. The game keeps process-wide state, so CTest runs each test in a process of
// its own. A test program that is to run more than one test does the same: it runs itself once for each test, so that
// running `build/test_screens` whole, or with a filter, gives what `ctest` gives, whatever an earlier test left behind.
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

bool RunsEveryTestHere() { return std::getenv(kIsolatedVariable) != nullptr || GTEST_FLAG_GET(list_tests); }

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

/// Starts this program again with the options and `extra`, as one that runs its tests here. With `output`, the child's
/// standard output goes into it. Says whether the child passed.
bool RunChild(const std::vector<std::string>& options, const std::string& extra, std::string* output = nullptr) {
    std::fflush(nullptr);
    int pipeEnds[2] = {-1, -1};
    if (output && pipe(pipeEnds) != 0) {
        std::perror("pipe");
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return false;
    }
    if (child == 0) {
        if (output) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        std::vector<std::string> words = options;
        words.push_back(extra);
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        setenv(kIsolatedVariable, "1", 1);
        execv("/proc/self/exe", argv.data());
        std::perror("execv");
        _exit(127);
    }
    if (output) {
        close(pipeEnds[1]);
        char buffer[4096];
        ssize_t count = 0;
        while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
            output->append(buffer, static_cast<size_t>(count));
        close(pipeEnds[0]);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The tests that the filter selects, as the test framework lists them: a line `Suite.` before the indented names of
/// its tests, each perhaps followed by a comment.
std::vector<std::string> SelectedTests(const std::vector<std::string>& options) {
    if (GTEST_FLAG_GET(filter) == "*") return EnabledTests();
    std::string listing;
    if (!RunChild(options, "--gtest_list_tests", &listing)) return {};
    std::vector<std::string> names;
    std::string suite;
    size_t start = 0;
    while (start < listing.size()) {
        size_t end = listing.find('\n', start);
        if (end == std::string::npos) end = listing.size();
        const std::string line = listing.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const std::string word =
            line.substr(0, line.find_first_of(" #", line[0] == ' ' ? line.find_first_not_of(' ') : 0));
        if (line[0] != ' ') {
            suite = word;
        } else {
            const std::string test = word.substr(word.find_first_not_of(' '));
            if (!IsDisabled(suite) && !IsDisabled(test)) names.push_back(suite + test);
        }
    }
    return names;
}

int RunEachAlone(const std::vector<std::string>& options, const std::vector<std::string>& tests) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> failed;
    for (const std::string& test : tests) {
        if (!RunChild(options, "--gtest_filter=" + test)) failed.push_back(test);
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
    const std::vector<std::string> tests = SelectedTests(options);
    // One test, as CTest starts them, runs here.
    if (tests.size() <= 1) return RUN_ALL_TESTS();
    return RunEachAlone(options, tests);
}
