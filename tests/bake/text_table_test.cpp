/*
 * Merges CSV text tables into one and checks where rows land and how bad ones are reported. A
 * row's leading identifier becomes its line number in the merged table and is no longer a column
 * there.
 */
#include "bake/text/text_table.h"

#include <gmock/gmock.h>

#include "foundation/csv_reader.h"

namespace {

TEST(TextTable, EachRowLandsOnTheLineOfItsIdentifier) {
    std::vector<std::string> faults;
    const CsvGrid grid = CSVReader::SplitCsvGrid(
        bake::MergeTextTables({{"a.csv", "# A comment\n\n5,a,b,\"c, d\",e,f\r\n"}, {"b.csv", "2,g,h,i,j,k"}}, faults));
    EXPECT_THAT(faults, testing::IsEmpty());
    // The quoted comma stays inside its column, and the comment and blank line before the row do
    // not shift it.
    EXPECT_THAT(grid.lines[5], testing::ElementsAre("a", "b", "c, d", "e", "f"));
    EXPECT_EQ(grid.lines[2].front(), "g");
    EXPECT_EQ(grid.At(0, 3), nullptr);
}

TEST(TextTable, ABadRowIsNamedWithItsFileAndLine) {
    const struct {
        const char* row;
        const char* fault;
    } cases[] = {
        {"1,a,b,c,d,e", "b.csv:2: text 1 is already at a.csv:1"},
        {"2,a,b, ,d,e", "b.csv:2: text 2 has no English"},
        {"2,a,b,c,d,", "b.csv:2: text 2 has no Korean"},
        {"2,a,b,one, two,d,e", "b.csv:2: text 2 has too many columns"},
        {"0,a,b,c,d,e", "b.csv:2: \"0\" is no identifier"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> faults;
        bake::MergeTextTables({{"a.csv", "1,a,b,c,d,e"}, {"b.csv", std::string("\n") + c.row}}, faults);
        EXPECT_THAT(faults, testing::ElementsAre(testing::StartsWith(c.fault)));
    }
}

}  // namespace
