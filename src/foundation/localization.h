/// Interface texts and pictures by identifier and language. Line n of a table is identifier n, and the columns are
/// traditional Chinese, simplified Chinese, English, Japanese and Korean.
#pragma once

#include <string>

#include "foundation/csv_reader.h"
#include "platform/content/asset.h"

class Texture;

class Localization {
public:
    /// Reads both tables on first use.
    static Localization& Instance();

    /// Empty where the table has no text.
    std::string GetLocalizationDataByIDAndLanguage(int language, int id) const;
    /// In English.
    std::string GetLocalizationDataByID(int id) const;
    /// Null for identifier 0, and where there is no picture.
    Ref<Texture> GetLocalizationImageByIDAndLanguage(int language, int id) const;
    Ref<Texture> GetLocalizationImageByID(int id) const;
    /// The language of the look-ups that take none.
    static int GetLocaLanguage();

private:
    Localization();

    CsvGrid m_LocalizationData;
    CsvGrid m_LocalizationImage;
};
