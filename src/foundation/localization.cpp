/*
 * Looks up texts and picture names in two tables that are loaded once, when the single instance is
 * made. The identifier picks the line and the language the column; a picture takes a second step,
 * from the name in the cell to the texture in ImageFolder.
 */
#include "foundation/localization.h"

#include "foundation/option_helper.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/render/texture.h"

namespace {

constexpr const char* ImageFolder = "UI/CharacterSkillTable/";

CsvGrid LoadTable(std::string_view resource) {
    const Ref<TextAsset> table = Content::LoadResource<TextAsset>(resource);
    if (table) return CSVReader::SplitCsvGrid(table->text);
    Log::Error("The localization table {} is missing.", resource);
    // With an empty grid, each later look-up in this table comes back empty.
    return {};
}

std::string Cell(const CsvGrid& table, int language, int id) {
    if (id < 0) Log::WarningOnce("{} is no localization identifier.", id);
    // The column goes first: language 2 and identifier 5 read lines[5][2]. Identifier 0 meets the
    // header line, which has no cells, and gives an empty text without a warning.
    const std::string* cell = table.At(language, id);
    return cell ? *cell : std::string();
}

}  // namespace

Localization::Localization()
    : m_LocalizationData(LoadTable("Localization/Localization.csv")),
      m_LocalizationImage(LoadTable("Localization/ImageLocalization.csv")) {}

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

std::string Localization::GetLocalizationDataByIDAndLanguage(int language, int id) const {
    return Cell(m_LocalizationData, language, id);
}

std::string Localization::GetLocalizationDataByID(int id) const {
    return GetLocalizationDataByIDAndLanguage(GetLocaLanguage(), id);
}

Ref<Texture> Localization::GetLocalizationImageByIDAndLanguage(int language, int id) const {
    const std::string name = Cell(m_LocalizationImage, language, id);
    return name.empty() ? nullptr : Content::LoadResource<Texture>(ImageFolder + name);
}

Ref<Texture> Localization::GetLocalizationImageByID(int id) const {
    return GetLocalizationImageByIDAndLanguage(GetLocaLanguage(), id);
}

int Localization::GetLocaLanguage() { return LanuageInfo::DefaultIndex; }
