/// The benchmarks' program. Flags of the benchmark library that take a number, a switch or a name are checked first,
/// so that a bad value gets one line that names it rather than a warning, a default or a crash.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "platform/base/command_line_mistakes.h"
#include "platform/base/value_checks.h"

namespace {

constexpr const char* Program = "kordo-bench";

ValueCheck Switch() { return OneOf({"true", "false", "yes", "no", "on", "off", "1", "0"}); }

/// A leading minus keeps the benchmarks that do not match.
ValueCheck Pattern() {
    return [](const std::string& text) -> std::string {
        try {
            const std::regex pattern(text.starts_with('-') ? text.substr(1) : text, std::regex::extended);
            return "";
        } catch (const std::regex_error&) {
            return Expected(text, "a regular expression");
        }
    };
}

/// The library cannot tell a missing folder from a bad name, and would wait for ever on a FIFO in the file's place.
ValueCheck FileInAFolder() {
    return [](const std::string& text) -> std::string {
        const std::filesystem::path folder = std::filesystem::absolute(text).parent_path();
        std::error_code error;
        const std::filesystem::file_type type = std::filesystem::symlink_status(text, error).type();
        const bool isFileOrFree =
            type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found;
        return !text.empty() && isFileOrFree && std::filesystem::is_directory(folder)
                   ? ""
                   : Expected(text, "a regular file, or none yet, in an existing folder");
    };
}

std::string FlagProblem(std::string_view argument) {
    static const std::map<std::string, ValueCheck, std::less<>> flags = {
        {"--benchmark_filter", Pattern()},
        {"--benchmark_min_time", Number(0, std::numeric_limits<double>::max(), true)},
        {"--benchmark_min_warmup_time", Number(0)},
        {"--benchmark_repetitions", WholeNumber(1)},
        {"--benchmark_format", OneOf({"console", "json", "csv"})},
        {"--benchmark_out", FileInAFolder()},
        {"--benchmark_out_format", OneOf({"console", "json", "csv"})},
        {"--benchmark_color", OneOf({"auto", "true", "false", "yes", "no", "on", "off", "1", "0"})},
        {"--benchmark_time_unit", OneOf({"ns", "us", "ms", "s"})},
        {"--benchmark_list_tests", Switch()},
        {"--benchmark_enable_random_interleaving", Switch()},
        {"--benchmark_report_aggregates_only", Switch()},
        {"--benchmark_display_aggregates_only", Switch()},
        {"--benchmark_counters_tabular", Switch()},
        {"--v", WholeNumber(0)},
    };
    const std::size_t equals = argument.find('=');
    const auto flag = flags.find(argument.substr(0, equals));
    if (flag == flags.end() || equals == std::string_view::npos) return "";
    const std::string problem = flag->second(std::string(argument.substr(equals + 1)));
    return problem.empty() ? "" : fmt::format("{}: {}", flag->first, problem);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (const std::string problem = FlagProblem(argv[i]); !problem.empty())
            return RefuseCommandLine(Program, problem);
    }
    benchmark::Initialize(&argc, argv);
    // What the library did not take is no flag of its.
    if (argc > 1) return RefuseCommandLine(Program, UnknownWordProblem(argv[1]));
    // The library tells of a filter that matches nothing in words of its own: that is a bad value of the filter.
    benchmark::BenchmarkReporter* reporter = benchmark::CreateDefaultDisplayReporter();
    std::ostringstream errors;
    reporter->SetErrorStream(&errors);
    const std::size_t run = benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    if (run == 0) {
        return RefuseCommandLine(Program, OptionProblem("--benchmark_filter", benchmark::GetBenchmarkFilter(),
                                                        "a pattern that matches the name of a benchmark"));
    }
    fmt::print(stderr, "{}", errors.str());
    return EXIT_SUCCESS;
}
