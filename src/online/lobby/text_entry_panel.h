/// An overlay that asks for one line of text, which is typed, or picked from keys on the screen.
#pragma once

#include <functional>

#include "online/lobby/lobby_panel.h"

class InputField;

class TextEntryPanel : public LobbyPanel {
public:
    /// The first item. The two last are the buttons that confirm and cancel.
    Handle<InputField> InputObj;
    /// Switched off, and copied before itself for each character. It has the text "Label".
    Handle<SceneObject> characterKey;
    std::string characters = "abcdefghijklmnopqrstuvwxyz0123456789";
    KORDO_FIELDS_WITH_BASE(LobbyPanel, InputObj, characterKey, characters)

    using OnText = std::function<void(const std::string&)>;

    void Init() override;
    /// The field keeps the text of its last use.
    void Show(OnText aOnConfirmClick, bool aIsConfirmClose = true);
    void OnConfirmButton();
    void OnCancelButton() { Object().SetActive(false); }
    void OnShiftKey();
    void OnDeleteKey();
    void OnClearKey();

    void CustomMoveCursor(const MenuPress& press) override;
    void OnFrame() override;

private:
    void Cancel() override { OnCancelButton(); }
    void MakeKeys();
    void MoveAmongItems(Vector2 direction);
    std::string Cased(char character) const;

    OnText OnConfirmClick;
    bool FIsConfirmClose = true;
    bool isShifted = false;
};

class NetworkPasswordScreen : public TextEntryPanel {};
class NetworkSearchRoomScreen : public TextEntryPanel {};
