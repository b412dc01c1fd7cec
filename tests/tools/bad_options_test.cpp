/// Every program answers an option with a bad value with one line that names the option and the value, and fails.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/base/temp_folder.h"

namespace {

// What a finished program leaves behind. The two streams are kept apart, because a refusal belongs
// in `errors` and must leave `out` empty.
struct Outcome {
    int status = 0;
    std::string out;
    std::string errors;
};

/// Runs a program with the words, each passed as it stands; a bare name is a program of the build.
Outcome RunProgram(const std::string& program, const std::vector<std::string>& words) {
    // A folder for this run alone, so no output of an earlier program can be read as this one's.
    // It outlives the reading below, since the returned value is built before the locals are
    // destroyed.
    const TempFolder folder;
    // `kordo-sim` becomes a path in the build's folder, while a path from the root is kept, which
    // lets a test run a copy from elsewhere.
    std::string command = program.starts_with('/') ? program : std::string(KORDO_PROGRAMS) + "/" + program;
    // The quotes keep the shell from reading anything into a word, such as the `(` given to a
    // benchmark filter, and keep an empty word as an argument: `--server` and an empty value
    // become `'--server' ''`. A word must therefore hold no single quote itself.
    for (const std::string& word : words) command += " '" + word + "'";
    // Input comes from `/dev/null`, so a program that reads it meets the end at once and does not
    // wait for a terminal.
    command += fmt::format(" >{0}/out 2>{0}/errors </dev/null", folder.path);
    // Waits for the program to end, with no time limit here: one that took the bad value and ran
    // on would hold the test at this line.
    const int status = std::system(command.c_str());
    // The status is -1 when the command did not exit by itself, which also differs from 0. An
    // output file that can't be read counts as empty, so the check of the error line then fails.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(folder.path + "/out").value_or(""),
            Files::Read(folder.path + "/errors").value_or("")};
}

// One command line and the complaint it must cause. `{"kordo", {"--set", "foo"}, "--set: foo: "}`
// runs `kordo --set foo` and wants a line that starts with `kordo: --set: foo: expected `. An
// empty or absent value shows in the problem as two double quotes.
struct Mistake {
    std::string program;
    std::vector<std::string> words;
    /// How the line goes on after the program's name, up to "expected": "--option: VALUE: ", or "WORD: " for a word
    /// that is no option.
    std::string problem;
};

// Makes a text match only itself within a regular expression, by a backslash before each special
// character: `debug.timer=0` becomes `debug\.timer=0`. Unescaped, the dot would match any
// character, and a value such as `(` would spoil the whole pattern.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Runs the mistake and holds the outcome to the one form that all programs share. The checks don't
// stop at the first failure, so one run shows all that is wrong with a line, and the remaining
// rows of a table still get their turn.
void ExpectOneLine(const Mistake& mistake) {
    const Outcome outcome = RunProgram(mistake.program, mistake.words);
    // Goes with each failure, since all rows of a table fail at the same lines and only the
    // command tells them apart.
    const std::string typed = mistake.program + " " + Join(mistake.words, " ");
    EXPECT_NE(outcome.status, 0) << typed;
    EXPECT_EQ(outcome.out, "") << typed;
    // The pattern must match the whole of the errors, and its last part allows a line break only
    // at the very end. A second line, or a warning before the complaint, fails here.
    EXPECT_THAT(outcome.errors,
                testing::MatchesRegex(Escaped(mistake.program + ": " + mistake.problem) + "expected [^\n]+\n"))
        << typed;
    // What is expected is said in words of the program's own, with no reason of the system's after it.
    for (const int error : {ENOENT, EACCES, ENOTDIR, EISDIR, EEXIST, EROFS, EPERM}) {
        // Catches what the pattern lets through: `expected a folder: Not a directory` is one
        // well-formed line, yet its end is the system's text for `ENOTDIR`.
        EXPECT_THAT(outcome.errors, testing::Not(testing::HasSubstr(std::strerror(error)))) << typed;
    }
}

// For `--set` the value is the whole `key=value` word, so the complaint repeats the key too. A
// word that is no known option stands alone in the problem, without a value after it.
TEST(BadOptions, TheGameNamesTheOptionAndTheValue) {
    const TempFolder folder;
    const std::string fifo = folder.path + "/fifo";
    // Opening a named pipe to read normally waits for a writer, and none ever comes here. The
    // certificate row thus passes only if the game refuses the pipe without such a wait.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Mistake mistakes[] = {
        {"kordo", {"--profile", "tablet"}, "--profile: tablet: "},
        {"kordo", {"--profile"}, "--profile: \"\": "},
        {"kordo", {"--server", "host:port"}, "--server: host:port: "},
        {"kordo", {"--server", ""}, "--server: \"\": "},
        {"kordo", {"--set", "foo"}, "--set: foo: "},
        {"kordo", {"--set", "debug.timer=0"}, "--set: debug.timer=0: "},
        {"kordo", {"--set", "debug.timer=1e9"}, "--set: debug.timer=1e9: "},
        {"kordo", {"--set", "debug.p1=abc"}, "--set: debug.p1=abc: "},
        {"kordo", {"--set", "debug.rounds=2147483647"}, "--set: debug.rounds=2147483647: "},
        {"kordo", {"--set", "debug.rounds=0"}, "--set: debug.rounds=0: "},
        {"kordo", {"--set", "debug.p2Skin=99999"}, "--set: debug.p2Skin=99999: "},
        {"kordo", {"--set", "debug.area=3"}, "--set: debug.area=3: "},
        {"kordo", {"--set", "debug.start=story"}, "--set: debug.start=story: "},
        {"kordo", {"--set", "debug.difficulty=Tough"}, "--set: debug.difficulty=Tough: "},
        {"kordo", {"--set", "server.https=maybe"}, "--set: server.https=maybe: "},
        {"kordo", {"--set", "server.regions.eu=a:b:c"}, "--set: server.regions.eu=a:b:c: "},
        {"kordo", {"--set", "server.certificate=" + fifo}, "--set: server.certificate=" + fifo + ": "},
        {"kordo", {"--data-dir", "/etc/passwd"}, "--data-dir: /etc/passwd: "},
        {"kordo", {"--data-dir", "/etc/passwd/sub"}, "--data-dir: /etc/passwd/sub: "},
        {"kordo", {"--data-dir", ""}, "--data-dir: \"\": "},
        {"kordo", {"stray"}, "stray: "},
        {"kordo", {"--bogus"}, "--bogus: "},
    };
    for (const Mistake& mistake : mistakes) ExpectOneLine(mistake);
}

// The rows cover form as well as range: 65536 is one more than the highest port, and 300 is too
// large for a part of an IPv4 address. An option joined to its value by `=` is reported like one
// in two words. Where the certificate and its key are both unusable, the certificate is the one to
// be named.
TEST(BadOptions, TheServerNamesTheOptionAndTheValue) {
    const TempFolder folder;
    const std::string notTitle = folder.path + "/title.json";
    // This is valid JSON but an array, so the row is about a file that can be read and parsed and
    // still isn't a title. `/dev/null` in the table stands for an empty file, and `/dev/zero` for
    // one whose end a reader would never reach.
    ASSERT_TRUE(Files::Replace(notTitle, "[1, 2]"));
    const Mistake mistakes[] = {
        {"kordo-server", {"--listen", "a:b:c"}, "--listen: a:b:c: "},
        {"kordo-server", {"--listen", "300.1.1.1:7470"}, "--listen: 300.1.1.1:7470: "},
        {"kordo-server", {"--listen", "127.0.0.1:65536"}, "--listen: 127.0.0.1:65536: "},
        {"kordo-server", {"--data-dir", "/etc/passwd"}, "--data-dir: /etc/passwd: "},
        {"kordo-server", {"--data-dir", "/etc/passwd/sub"}, "--data-dir: /etc/passwd/sub: "},
        {"kordo-server",
         {"--certificate", "/etc/passwd", "--certificate-key", "/etc/passwd"},
         "--certificate: /etc/passwd: "},
        {"kordo-server", {"--certificate", "/etc", "--certificate-key", "/etc/passwd"}, "--certificate: /etc: "},
        {"kordo-server",
         {"--certificate", "/no/such.pem", "--certificate-key", "/etc"},
         "--certificate: /no/such.pem: "},
        {"kordo-server", {"--title", "/no/title.json"}, "--title: /no/title.json: "},
        {"kordo-server", {"--title", "/etc"}, "--title: /etc: "},
        {"kordo-server", {"--title", "/dev/null"}, "--title: /dev/null: "},
        {"kordo-server", {"--title", notTitle}, "--title: " + notTitle + ": "},
        {"kordo-server", {"--token-key", "/dev/zero"}, "--token-key: /dev/zero: "},
        {"kordo-server", {"--max-players", "0"}, "--max-players: 0: "},
        {"kordo-server", {"--max-players", "abc"}, "--max-players: abc: "},
        {"kordo-server", {"--max-players", "99999999999"}, "--max-players: 99999999999: "},
        {"kordo-server", {"--max-players"}, "--max-players: \"\": "},
        {"kordo-server", {"--per-address", "0"}, "--per-address: 0: "},
        {"kordo-server", {"--per-address", "4001"}, "--per-address: 4001: "},
        {"kordo-server", {"--allow-guests=abc"}, "--allow-guests: abc: "},
        {"kordo-server", {"--bogus"}, "--bogus: "},
        {"kordo-server", {"stray"}, "stray: "},
    };
    for (const Mistake& mistake : mistakes) ExpectOneLine(mistake);
}

// SQLite keeps its journal, its write-ahead log and that log's shared memory in files beside the
// database, named by these suffixes. Each case puts a pipe, a folder or a link to a device in the
// place of one of the four, and the server must name that very path, not just the folder it was
// given.
TEST(BadOptions, TheServerRefusesAnythingButARegularFileWhereItKeepsItsAccounts) {
    const TempFolder folder;
    const struct {
        const char* file;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"accounts.sqlite-journal", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
        {"accounts.sqlite-wal", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"accounts.sqlite-shm", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
        {"accounts.sqlite", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    int number = 0;
    for (const auto& c : cases) {
        // Each case has a new folder, `1` to `4`, so the object under test is the only wrong one
        // there.
        const std::string data = folder.path + "/" + std::to_string(++number);
        std::filesystem::create_directory(data);
        const std::string path = data + "/" + c.file;
        c.make(path);
        // Port 0 lets the system choose a free port, so a port already in use can't be the reason
        // for the refusal.
        ExpectOneLine({"kordo-server", {"--data-dir", data, "--listen", "127.0.0.1:0"}, "--data-dir: " + path + ": "});
    }
}

// Arguments without an option of their own are reported under a name, `fighter` or `clips`. The
// short `-o` is reported as `--output`, and of a list such as `Bow,Bogus` only the entry that is
// wrong is named.
TEST(BadOptions, TheBakerAndThePreviewNameTheOptionAndTheValue) {
    // A source that is in order, so that in the rows which use it the complaint must be about the
    // other argument.
    const std::string content = KORDO_CONTENT;
    const Mistake mistakes[] = {
        {"kordo-bake", {}, "--source: \"\": "},
        {"kordo-bake", {"--bogus"}, "--bogus: "},
        {"kordo-bake", {"--output", "/etc/passwd"}, "--output: /etc/passwd: "},
        {"kordo-bake", {"--source", content, "--output", ""}, "--output: \"\": "},
        {"kordo-bake", {"--source", content, "--output", "/etc/passwd/baked"}, "--output: /etc/passwd/baked: "},
        {"kordo-bake", {"--source", "/no/such/folder", "--output", "/tmp"}, "--source: /no/such/folder: "},
        {"kordo-bake", {"--source", "/etc/passwd", "--output", "/tmp"}, "--source: /etc/passwd: "},
        {"kordo-bake", {"--source", content, "--output", "/tmp", "--code", "/no/such"}, "--code: /no/such: "},
        {"kordo-bake", {"--source", content, "--output", "/tmp", "--cache", "/tmp/c"}, "--cache: /tmp/c: "},
        {"kordo-bake", {"--source", content, "--output", "/tmp", "--bogus"}, "--bogus: "},
        {"kordo-figure", {"--source", content}, "fighter: \"\": "},
        {"kordo-figure", {"nosuch", "--source", content}, "fighter: nosuch: "},
        {"kordo-figure", {"../characters/aldren", "--source", content}, "fighter: ../characters/aldren: "},
        {"kordo-figure", {"shared", "--source", content}, "fighter: shared: "},
        {"kordo-figure", {"aldren", "--source", content, "--skin", "99"}, "--skin: 99: "},
        {"kordo-figure", {"ilmara", "--source", content, "--switch", "Bow,Bogus"}, "--switch: Bogus: "},
        {"kordo-figure", {"aldren", "NoSuchClip", "--source", content}, "clips: NoSuchClip: "},
        {"kordo-figure", {"aldren", "--source", "/no/such"}, "--source: /no/such: "},
        {"kordo-figure", {"aldren", "--source", content, "--cell", "10"}, "--cell: 10: "},
        {"kordo-figure", {"aldren", "--source", content, "--units", "100"}, "--units: 100: "},
        {"kordo-figure", {"aldren", "--source", content, "--output", "/etc"}, "--output: /etc: "},
        {"kordo-figure", {"aldren", "--source", content, "-o", "/etc/passwd/x.png"}, "--output: /etc/passwd/x.png: "},
    };
    for (const Mistake& mistake : mistakes) ExpectOneLine(mistake);
}

// The flags are those of Google Benchmark, each in one word with its value, and the complaint must
// split them at the `=`. The filter has two ways to be wrong: `(` is no valid expression, while
// `NoSuchBenchmark` is one that selects nothing.
TEST(BadOptions, TheBenchmarksNameTheFlagAndTheValue) {
    const TempFolder folder;
    const std::string fifo = folder.path + "/fifo";
    // Here the pipe is to be written to: opening it for that would normally wait for a reader.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Mistake mistakes[] = {
        {"kordo-bench", {"--benchmark_repetitions=abc"}, "--benchmark_repetitions: abc: "},
        {"kordo-bench", {"--benchmark_min_time=-1"}, "--benchmark_min_time: -1: "},
        {"kordo-bench", {"--benchmark_format=xml"}, "--benchmark_format: xml: "},
        {"kordo-bench", {"--benchmark_filter=("}, "--benchmark_filter: (: "},
        {"kordo-bench", {"--benchmark_out=/no/such/folder/out.json"}, "--benchmark_out: /no/such/folder/out.json: "},
        {"kordo-bench", {"--benchmark_out=" + fifo}, "--benchmark_out: " + fifo + ": "},
        {"kordo-bench", {"--benchmark_filter=NoSuchBenchmark"}, "--benchmark_filter: NoSuchBenchmark: "},
        {"kordo-bench", {"--bogus"}, "--bogus: "},
        {"kordo-bench", {"stray"}, "stray: "},
    };
    for (const Mistake& mistake : mistakes) ExpectOneLine(mistake);
}

// The first word chooses a command, and the options after it are judged by that command. `match`
// reads a value for `--stage`, but `online` has to refuse the option itself, so that row's problem
// ends without a value.
TEST(BadOptions, TheSimulatorNamesTheOptionAndTheValue) {
    // A folder that exists and can be written to, so that `tour` has nothing to refuse but the
    // option after it.
    const TempFolder pictures;
    // Many values sit just outside what a number can hold or mean: 18446744073709551616 is 2 to
    // the power of 64, one more than an unsigned 64-bit number holds, and 3000000000 is above the
    // signed 32-bit limit of 2147483647. `nan` has rows of its own because it reads as a number
    // but compares false with every bound, so a test for too small or too large doesn't catch it.
    // Some rows are wrong only in combination, as `--late 4` is with `--spectators 4`.
    const Mistake mistakes[] = {
        {"kordo-sim", {}, "\"\": "},
        {"kordo-sim", {"bogus"}, "bogus: "},
        {"kordo-sim", {"--bogus"}, "--bogus: "},
        {"kordo-sim", {"match", "--bogus"}, "--bogus: "},
        {"kordo-sim", {"match", "stray"}, "stray: "},
        {"kordo-sim", {"match", "--seed", "-5"}, "--seed: -5: "},
        {"kordo-sim", {"match", "--seed", "18446744073709551616"}, "--seed: 18446744073709551616: "},
        {"kordo-sim", {"match", "--seed", "abc"}, "--seed: abc: "},
        {"kordo-sim", {"match", "--seed"}, "--seed: \"\": "},
        {"kordo-sim", {"match", "--stage", "abc"}, "--stage: abc: "},
        {"kordo-sim", {"match", "--p1", "-1"}, "--p1: -1: "},
        {"kordo-sim", {"match", "--p1", "3000000000"}, "--p1: 3000000000: "},
        {"kordo-sim", {"match", "--set", "foo"}, "--set: foo: "},
        {"kordo-sim", {"match", "--set", "debug.timer=-3"}, "--set: debug.timer=-3: "},
        {"kordo-sim", {"match", "--set", "debug.rounds=2147483647"}, "--set: debug.rounds=2147483647: "},
        {"kordo-sim", {"match", "--level1", "Tough"}, "--level1: Tough: "},
        {"kordo-sim", {"match", "--level2", ""}, "--level2: \"\": "},
        {"kordo-sim", {"match", "--profile", "tablet"}, "--profile: tablet: "},
        {"kordo-sim", {"match", "--data-dir", "/etc/passwd"}, "--data-dir: /etc/passwd: "},
        {"kordo-sim", {"match", "--data-dir", "/etc/passwd/sub"}, "--data-dir: /etc/passwd/sub: "},
        {"kordo-sim", {"synctest", "--frames", "1e3"}, "--frames: 1e3: "},
        {"kordo-sim", {"synctest", "--frames", "0"}, "--frames: 0: "},
        {"kordo-sim", {"synctest", "--frames", "999999999"}, "--frames: 999999999: "},
        {"kordo-sim", {"synctest", "--depth", "100000"}, "--depth: 100000: "},
        {"kordo-sim", {"synctest", "--depth", "0"}, "--depth: 0: "},
        {"kordo-sim", {"synctest", "--drawn=maybe"}, "--drawn: maybe: "},
        {"kordo-sim", {"online", "--loss", "101"}, "--loss: 101: "},
        {"kordo-sim", {"online", "--rates", "60", "nan"}, "--rates: nan: "},
        {"kordo-sim", {"online", "--rates", "1e9"}, "--rates: 1e9: "},
        {"kordo-sim", {"online", "--p1", "10"}, "--p1: 10: "},
        {"kordo-sim", {"online", "--rounds", "2"}, "--rounds: 2: "},
        {"kordo-sim", {"online", "--delay", "-1"}, "--delay: -1: "},
        {"kordo-sim", {"online", "--delay", "100000000"}, "--delay: 100000000: "},
        {"kordo-sim", {"online", "--jitter", "100000000"}, "--jitter: 100000000: "},
        {"kordo-sim", {"online", "--spectators", "99"}, "--spectators: 99: "},
        {"kordo-sim", {"online", "--spectators", "4", "--late", "4"}, "--late: 4: "},
        {"kordo-sim", {"online", "--stall", "1e9"}, "--stall: 1e9: "},
        {"kordo-sim", {"online", "--timer", "0"}, "--timer: 0: "},
        {"kordo-sim", {"online", "--battles", "0"}, "--battles: 0: "},
        {"kordo-sim", {"online", "--battles", "100000"}, "--battles: 100000: "},
        {"kordo-sim", {"online", "--dumps", "/no/such"}, "--dumps: /no/such: "},
        {"kordo-sim", {"online", "--stage", "1"}, "--stage: "},
        {"kordo-sim", {"record"}, "--data-dir: \"\": "},
        {"kordo-sim", {"record", "--data-dir", "/etc/passwd"}, "--data-dir: /etc/passwd: "},
        {"kordo-sim", {"record", "--data-dir", "/proc/1"}, "--data-dir: /proc/1: "},
        {"kordo-sim", {"replay", "--data-dir", "/tmp"}, "--data-dir: /tmp: "},
        {"kordo-sim", {"replay", "--times", "0"}, "--times: 0: "},
        {"kordo-sim", {"replay", "--times", "1000000"}, "--times: 1000000: "},
        {"kordo-sim", {"monkey", "--steps", "-1"}, "--steps: -1: "},
        {"kordo-sim", {"monkey", "--steps", "0"}, "--steps: 0: "},
        {"kordo-sim", {"monkey", "--steps", "2000000000"}, "--steps: 2000000000: "},
        {"kordo-sim", {"monkey", "--profile", "tablet"}, "--profile: tablet: "},
        {"kordo-sim", {"monkey", "--data-from", "/no/such/folder"}, "--data-from: /no/such/folder: "},
        {"kordo-sim", {"monkey", "--data-from", "/etc/passwd"}, "--data-from: /etc/passwd: "},
        {"kordo-sim", {"monkey", "--data-from", ""}, "--data-from: \"\": "},
        {"kordo-sim", {"monkey", "--data-from", "/tmp", "--data-dir", "/tmp"}, "--data-dir: /tmp: "},
        {"kordo-sim", {"tour"}, "folder: \"\": "},
        {"kordo-sim", {"tour", "/etc/passwd"}, "folder: /etc/passwd: "},
        {"kordo-sim", {"tour", "/proc/x/y"}, "folder: /proc/x/y: "},
        {"kordo-sim", {"tour", pictures.path, "--only", "NoSuchLeg"}, "--only: NoSuchLeg: "},
        {"kordo-sim", {"tour", pictures.path, "--language", "5"}, "--language: 5: "},
        {"kordo-sim", {"tour", pictures.path, "--set", "debug.rounds=0"}, "--set: debug.rounds=0: "},
        {"kordo-sim", {"attack", "--seconds", "abc"}, "--seconds: abc: "},
        {"kordo-sim", {"attack", "--seconds", "0.5"}, "--seconds: 0.5: "},
        {"kordo-sim", {"attack", "--p95-target", "-5"}, "--p95-target: -5: "},
        {"kordo-sim", {"attack", "--p95-target", "nan"}, "--p95-target: nan: "},
        {"kordo-sim", {"attack", "--connect-target", "0"}, "--connect-target: 0: "},
        {"kordo-sim", {"attack", "--attack", "bogus"}, "--attack: bogus: "},
        // These are known only once the content is open.
        {"kordo-sim", {"match", "--p2", "99"}, "--p2: 99: "},
        {"kordo-sim", {"match", "--stage", "99"}, "--stage: 99: "},
        {"kordo-sim", {"synctest", "--frames", "10", "--p2", "11"}, "--p2: 11: "},
    };
    for (const Mistake& mistake : mistakes) ExpectOneLine(mistake);
}

// A refusal must come before the tool touches the disk. The first half names folders that don't
// exist yet, the second a folder whose recording is unusable.
TEST(BadOptions, AToolThatOnlyReadsMakesNothingWhereItIsRefused) {
    const TempFolder folder;
    const std::string missing = folder.path + "/missing";
    ExpectOneLine({"kordo-sim", {"replay", "--data-dir", missing}, "--data-dir: " + missing + ": "});
    ExpectOneLine({"kordo-sim", {"tour", folder.path + "/pictures", "--only", "NoSuchLeg"}, "--only: NoSuchLeg: "});
    // Both refused paths lie directly in this folder, so if either tool had created its own, the
    // folder would no longer be empty.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));

    // A recording that is there but cannot be replayed leaves its folder as it was.
    const std::string recording = folder.path + "/InputFrameRec.txt";
    // Four things that can stand in the recording's place: an empty file, a text whose second line
    // differs in form from its first, a pipe that nobody writes to, and a folder.
    const std::function<void()> recordings[] = {
        [&] { Files::Replace(recording, ""); },
        [&] { Files::Replace(recording, "0@0@0@-128@0@0@0@0@-128@0@E\n0@0@x@-128@0@E\n"); },
        [&] { mkfifo(recording.c_str(), 0600); },
        [&] { std::filesystem::create_directory(recording); },
    };
    for (const auto& make : recordings) {
        make();
        // The option gave the folder, but the complaint must name the recording in it.
        ExpectOneLine({"kordo-sim", {"replay", "--data-dir", folder.path}, "--data-dir: " + recording + ": "});
        // The one entry is the recording made above: the tool has neither removed it nor left
        // anything beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
        // Frees the name for the next case, as neither a pipe nor a folder can be made where
        // something already stands. `remove` takes an empty folder as well as a file.
        std::filesystem::remove(recording);
    }
}

// Damages one bundle in a copy of the program's surroundings and leaves the build itself
// untouched, since other tests run from it.
TEST(BadOptions, ADamagedConfigurationBundleIsNamed) {
    // A program finds its content beside itself: this one has the built content but for one bundle.
    const TempFolder copy;
    const std::filesystem::path built = std::string(KORDO_PROGRAMS) + "/content";
    const std::filesystem::path content = copy.path + "/content";
    // A real copy, because a link could lead the program back to the build's folder and its intact
    // content.
    std::filesystem::copy_file(std::string(KORDO_PROGRAMS) + "/kordo-sim", copy.path + "/kordo-sim");
    std::filesystem::create_directory(content);
    for (const auto& file : std::filesystem::directory_iterator(built)) {
        // Links are enough for the bundles, which are only read, and spare copying all the
        // content.
        std::filesystem::create_symlink(file.path(), content / file.path().filename());
    }
    const std::filesystem::path bundle = content / "GlobalInfo.orrin3d";
    std::string bytes = Files::Read(bundle.string()).value();
    // Removes the link, not the bundle it leads to. It has to go before the damaged bytes are
    // written, so that they become a file of their own here and can't reach the built one.
    std::filesystem::remove(bundle);
    // Inverts 64 bytes from a third of the way in: in a bundle of 3000 bytes, those from 1000 to
    // 1063. Inverting changes every one of them whatever it held, and the size stays the same, so
    // the length gives nothing away. The bundle must have at least 95 bytes, as 95 / 3 + 64 is
    // just 95.
    for (std::size_t i = bytes.size() / 3; i < bytes.size() / 3 + 64; ++i) bytes[i] = static_cast<char>(~bytes[i]);
    ASSERT_TRUE(Files::Replace(bundle.string(), bytes));

    // The full path selects the copy. `match` comes without options, so nothing on the command
    // line can be to blame.
    const Outcome outcome = RunProgram(copy.path + "/kordo-sim", {"match"});
    EXPECT_NE(outcome.status, 0);
    // `ExpectOneLine` doesn't fit here, as the complaint is about a file and not an option, but it
    // must still be a single line.
    EXPECT_THAT(outcome.errors, testing::MatchesRegex("[^\n]+\n"));
    EXPECT_THAT(outcome.errors, testing::HasSubstr(bundle.string() + " is missing or damaged"));
}

}  // namespace
