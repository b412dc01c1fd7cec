/*
 * Chooses the selected language from the configured list and finds the text column for the
 * interface language. The two are separate: LocalizedText goes by the column and does not look at
 * the selected language.
 */
#include "core/config.h"

#include <algorithm>

#include "foundation/localization.h"
#include "foundation/option_helper.h"

namespace Kordo {
namespace {

// Empty entries are skipped. Without a match the earlier selection stays. The configuration must
// be set.
template <class Test>
void SelectFirstLanguage(Test test) {
    const auto found = std::find_if(config->languages.begin(), config->languages.end(),
                                    [&](const Ref<LanguageOptions>& language) { return language && test(*language); });
    if (found != config->languages.end()) config->selectedLanguage = *found;
}

}  // namespace

void SetLanguage() {
    SelectFirstLanguage([](const LanguageOptions& options) { return options.defaultSelection; });
}

void SetLanguage(std::string_view language) {
    SelectFirstLanguage([language](const LanguageOptions& options) { return options.languageName == language; });
}

int GetNowLanguageSettingIndex() {
    // The null test comes first, so texts can be looked up before a configuration is loaded.
    if (!config || config->usingDataLanguageSetting) return OptionHelper::GetLanuageValueIndex();
    // Columns count from Taiwan: that value gives 0, and the value one above it gives 1.
    return static_cast<int>(config->languageType) - static_cast<int>(LanguageType::Taiwan);
}

std::string LocalizedText(int id) {
    return Localization::Instance().GetLocalizationDataByIDAndLanguage(GetNowLanguageSettingIndex(), id);
}

}  // namespace Kordo
