/*
 * Fills a screen with localized content. OnShow builds the table of texts that the screen's code
 * asks for through ChangeStringLanguage; OnStart sets up the canvas and writes texts and pictures
 * straight into the bound widgets. A row without a text or picture leaves what was there.
 */
#include "input/ui/kordo_screen.h"

#include "core/config.h"
#include "foundation/localization.h"
#include "platform/base/strings.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

std::string LocalizedString(int row) { return ReplaceAll(Kordo::LocalizedText(row), "\\n", "\n"); }

void KordoScreen::OnStart() {
    const SceneObject* group = SceneObject::Find("CanvasGroup");
    // The canvas is found below an object named "CanvasGroup", and a scene without one is left as
    // it is. Only the camera mode needs a camera.
    if (Canvas* canvas = group ? group->GetInChildren<Canvas>() : nullptr) {
        canvas->renderMode =
            screenSpaceOverlay ? CanvasRenderMode::ScreenSpaceOverlay : CanvasRenderMode::ScreenSpaceCamera;
        if (!screenSpaceOverlay) canvas->worldCamera = Camera::Main();
    }
    InitUILanguae();
}

void KordoScreen::OnShow() {
    // Since emplace keeps an existing entry, showing the screen again after a change of language
    // would otherwise keep the old texts.
    DictLanguageSting.clear();
    for (const LanguageStringData& entry : languageString) {
        std::string text = LocalizedString(entry.langaueIndex);
        if (!text.empty()) DictLanguageSting.emplace(entry.ID, std::move(text));
    }
}

void KordoScreen::InitUILanguae() {
    for (const LanguageTextData& entry : languageText) {
        std::string text = LocalizedString(entry.langaueIndex);
        if (!text.empty() && entry.textObj) entry.textObj->text = std::move(text);
    }
    for (const LanguageImageData& entry : languageImage) {
        Ref<Texture> picture = Localization::Instance().GetLocalizationImageByIDAndLanguage(
            Kordo::GetNowLanguageSettingIndex(), entry.langaueIndex);
        if (picture && entry.imageObj) entry.imageObj->sprite = std::move(picture);
    }
}

void KordoScreen::ChangeStringLanguage(const std::string& aID, std::string& aStr) const {
    const auto found = DictLanguageSting.find(aID);
    if (found != DictLanguageSting.end()) aStr = found->second;
}

void KordoScreen::ChangeStringLanguage(const std::string& aID, std::span<std::string> aStrs) const {
    // For the ID "Rank" and two elements it looks up "Rank@0" and "Rank@1"; an element without an
    // entry keeps its text.
    for (std::size_t i = 0; i < aStrs.size(); ++i) ChangeStringLanguage(aID + "@" + std::to_string(i), aStrs[i]);
}
