/*
 * Writes the row's text only when the id or the language differs from what was last applied, so
 * the check in each late frame stays cheap.
 */
#include "screens/widgets/localized_text.h"

#include "core/config.h"
#include "input/ui/kordo_screen.h"
#include "platform/ui/text.h"

void LocalizedText::Refresh() {
    if (id == 0) return;
    const int language = Kordo::GetNowLanguageSettingIndex();
    if (id == shownId && language == shownLanguage) return;
    // Remembered even if the row proves empty, which spares a new lookup in every frame.
    shownId = id;
    shownLanguage = language;

    std::string localized = LocalizedString(id);
    auto* text = Object().Get<Text>();
    if (text && !localized.empty()) text->text = std::move(localized);
}
