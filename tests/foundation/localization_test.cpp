/*
 * Checks how lines of CSV are split into cells and how a text is looked up by its number in the
 * player's language. The lookup depends on Kordo::config, the stored language and the opened
 * content, so the tests set up just what they need of these.
 */
#include "foundation/localization.h"

#include <gmock/gmock.h>

#include "core/config.h"
#include "foundation/option_helper.h"
#include "support/runtime_fixture.h"

namespace {

TEST(Csv, LinesSplitIntoCells) {
    const struct {
        const char* line;
        std::vector<std::string> cells;
    } cases[] = {
        {R"(a,"b, ""c""",d)", {"a", R"(b, "c")", "d"}},
        {",a,,b", {"", "a", "", "b"}},
        {"a,b\r", {"a", "b", ""}},
        // Not a lone quote mark: an empty text would show one.
        {R"("",a)", {"", "a"}},
        {R"("""",a)", {"\"", "a"}},
        {R"("unclosed,a)", {"\"unclosed", "a"}},
        {R"("a""b,c)", {"a", "\"b", "c"}},
        {R"("a"b,c)", {"a", "b", "c"}},
        {"", {}},
    };
    // Two quote marks inside a quoted cell stand for one. A quote that is never closed stays in
    // the text, a carriage return leaves an empty last cell, and an empty line has no cells.
    for (const auto& c : cases) {
        const CsvGrid grid = CSVReader::SplitCsvGrid(std::string("header\n") + c.line);
        EXPECT_EQ(grid.lines[1], c.cells) << c.line;
        EXPECT_EQ(grid.At(0, 0), nullptr);
    }
}

using Texts = RuntimeTest;

TEST_F(Texts, TheLanguageIsTheStoredOneUnlessTheConfigurationFixesIt) {
    constexpr int Easy = 8;
    OpenContent();
    Kordo::config = std::make_shared<GlobalInfo>();
    EXPECT_EQ(Kordo::LocalizedText(Easy), "Easy");
    OptionHelper::SetLanuageValue(4);
    EXPECT_EQ(Kordo::LocalizedText(Easy), "쉬움");
    // From here the configuration decides, and the stored language 4 no longer counts.
    Kordo::config->usingDataLanguageSetting = false;
    Kordo::config->languageType = LanguageType::Chinese;
    EXPECT_EQ(Kordo::LocalizedText(Easy), "简单");

    for (const int id : {-1, 0, 100000}) EXPECT_EQ(Kordo::LocalizedText(id), "");
    EXPECT_EQ(Localization::Instance().GetLocalizationDataByIDAndLanguage(5, Easy), "");
    // One warning in all: the numbers without a text must not each write their own.
    EXPECT_EQ(log.Lines(Log::Level::Warning).size(), 1u);
}

TEST_F(Texts, AMissingTableIsLoggedAndGivesNothing) {
    // The content was not opened, so there is no table. Text and image both look for it, but its
    // absence is logged once.
    EXPECT_EQ(Localization::Instance().GetLocalizationDataByID(8), "");
    EXPECT_EQ(Localization::Instance().GetLocalizationImageByID(8), nullptr);
    EXPECT_EQ(log.Count("Localization/Localization.csv is missing"), 1);
}

}  // namespace
