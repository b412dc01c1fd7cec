/// The base of every screen: menus, selections, the lobby, the battle HUD, dialogs. It lives below every folder that
/// shows one.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "input/input_table.h"
#include "platform/scene/scene_object.h"

class Image;
class Text;

/// These three bind a widget, or a name that the screen's code asks for, to a row of the localization tables.
struct LanguageTextData {
    Handle<Text> textObj;
    int langaueIndex = 0;
    KORDO_FIELDS(textObj, langaueIndex)
};
struct LanguageImageData {
    Handle<Image> imageObj;
    int langaueIndex = 0;
    KORDO_FIELDS(imageObj, langaueIndex)
};
struct LanguageStringData {
    std::string ID;
    int langaueIndex = 0;
    KORDO_FIELDS(ID, langaueIndex)
};

/// A row's text in the interface language, with each backslash-n as a line break. Empty when there is none.
std::string LocalizedString(int row);

/// The screen switch calls OnShow before OnStart, DoFixedUpdate once per step while the component is enabled, and
/// OnHide before it destroys the screen.
class KordoScreen : public Component {
public:
    bool canvasPreview = true;
    Handle<SceneObject> firstSelectableGameObject;
    /// Whether the cursor wraps around at the ends of a row or column.
    bool wrapInput = true;
    bool screenSpaceOverlay = true;
    std::vector<LanguageTextData> languageText;
    std::vector<LanguageImageData> languageImage;
    std::vector<LanguageStringData> languageString;
    KORDO_FIELDS(canvasPreview, firstSelectableGameObject, wrapInput, screenSpaceOverlay, languageText, languageImage,
                 languageString)

    /// Built from `languageString` on show. Of a repeated ID the first text counts.
    std::map<std::string, std::string> DictLanguageSting;

    void OnStart() override;
    virtual void DoFixedUpdate(const InputTable& /*player1PreviousInputs*/, const InputTable& /*player1CurrentInputs*/,
                               const InputTable& /*player2PreviousInputs*/,
                               const InputTable& /*player2CurrentInputs*/) {}
    virtual bool IsVisible() const { return Object().IsActive(); }
    virtual void OnHide() {}
    virtual void OnShow();
    /// A menu option that came with a player's frame input.
    virtual void SelectOption(int /*option*/, int /*player*/) {}
    virtual void InitUILanguae();

    /// Replaces the text if the screen has one under that ID.
    void ChangeStringLanguage(const std::string& aID, std::string& aStr) const;
    /// The same for each element, under the IDs "<aID>@0", "<aID>@1" and so on.
    void ChangeStringLanguage(const std::string& aID, std::span<std::string> aStrs) const;
};
