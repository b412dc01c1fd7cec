/*
 * Parses YAML with anchors and aliases and checks both sides of the limit on expansion: copies
 * that a file may make, and documents that must be refused before they cost time or memory.
 * Refusals are measured by clock and by the peak memory of the process, and their messages must
 * name file and line.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/resource.h>

#include <chrono>

#include "platform/content/node.h"

namespace {

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // A high-water mark of the whole process, in kilobytes on Linux. It does not fall when memory
    // is freed, so only the growth between two calls says anything.
    return usage.ru_maxrss;
}

TEST(Yaml, AnAliasIsACopyOfItsAnchorUnderItsOwnKey) {
    std::string error;
    const std::optional<Node> document = ParseYaml(R"(shapes:
  plate: &plate [[1, 2], [3, 4]]
  again: *plate
  nested: {inner: *plate}
)",
                                                   "shapes.yaml", error);
    ASSERT_TRUE(document) << error;
    const Node& shapes = (*document)["shapes"];
    EXPECT_EQ(shapes["again"].Flatten(), shapes["plate"].Flatten());
    EXPECT_EQ(shapes["nested"]["inner"].Flatten(), shapes["plate"].Flatten());
    EXPECT_EQ(shapes["again"].key, "again");
    // Items of a list carry the list's key, so the copy's items have to be renamed along with it.
    EXPECT_EQ(shapes["again"].items[1].key, "again");
    EXPECT_EQ(shapes["plate"].items[1].items[0].text, "3");
}

std::string LaughingBomb(int levels) {
    std::string text = "l0: &l0 [lol, lol, lol, lol, lol, lol, lol, lol, lol]\n";
    // Each level lists the one before it nine times, so the last of n levels stands for 9 to the
    // power n scalars: 387,420,489 for nine levels, out of a few hundred bytes of text.
    for (int level = 1; level < levels; ++level) {
        text += fmt::format("l{0}: &l{0} [", level);
        for (int copy = 0; copy < 9; ++copy) text += fmt::format("{}*l{}", copy ? ", " : "", level - 1);
        text += "]\n";
    }
    return text;
}

TEST(Yaml, DocumentsThatWouldExpandWithoutEndAreRefusedAtOnce) {
    std::string deep;
    for (int level = 0; level < 100; ++level) deep += std::string(std::size_t{2} * level, ' ') + "a:\n";
    const struct {
        std::string text;
        std::string why;
    } cases[] = {
        {"a: &a [*a]", "inside its own anchor"},
        {"a: &a {b: [1, {c: *a}]}", "inside its own anchor"},
        {"- &a [x, [y, *a]]", "inside its own anchor"},
        {LaughingBomb(9), "expand to more"},
        {LaughingBomb(12), "expand to more"},
        {deep, "nested more than"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "bad.yaml:1: "},
    };
    for (const auto& [text, why] : cases) {
        const long peakBefore = PeakKilobytes();
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        // The text is cut for the failure message, since one case is 200,000 brackets long.
        EXPECT_FALSE(ParseYaml(text, "bad.yaml", error)) << text.substr(0, 60);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0) << why;
        // 100 << 10 kilobytes are 100 megabytes. The peak was read before the parse, so memory
        // used by earlier cases is not charged to this one.
        EXPECT_LT(PeakKilobytes() - peakBefore, 100 << 10) << why;
        // The expression must match the whole message, so a line break anywhere in it fails.
        EXPECT_THAT(error, testing::MatchesRegex("bad\\.yaml:[0-9]+: [^\n]+")) << why;
        EXPECT_THAT(error, testing::HasSubstr(why));
    }
}

TEST(Yaml, AliasesWithinTheBudgetOfTheFileStillRead) {
    // Each use copies a list of a hundred items, and a hundred uses are far more than the file's bytes.
    std::string text = "base: &base [";
    for (int item = 0; item < 100; ++item) text += fmt::format("{}{}", item ? ", " : "", item);
    text += "]\nuses:\n";
    // The file has about 1,400 bytes, while its uses expand to 100 * 100 = 10,000 items.
    for (int use = 0; use < 100; ++use) text += "  - *base\n";
    std::string error;
    const std::optional<Node> document = ParseYaml(text, "many.yaml", error);
    ASSERT_TRUE(document) << error;
    EXPECT_EQ((*document)["uses"].items.size(), 100U);
    EXPECT_EQ((*document)["uses"].items[99].items[99].text, "99");
}

}  // namespace
