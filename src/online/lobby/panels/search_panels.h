/// The panels that narrow a search: the room list's filter, quick match, and the question that follows an empty search.
/// Their choices outlive the lobby.
#pragma once

#include "online/lobby/lobby_panel.h"
#include "platform/base/action.h"

class Text;

class NetworkFilterScreen : public LobbyPanel {
public:
    static inline int SelArea = 0;
    static inline int SelQuality = 0;
    static inline int SelState = 0;

    Handle<Text> LblArea, LblQuality, LblState;
    KORDO_FIELDS_WITH_BASE(LobbyPanel, LblArea, LblQuality, LblState)

    /// The action runs once the lobby has the new filter.
    void Show(Action aOnConfirmClick);
    void OnAreaSelect(int aSelNum);
    void OnQualitySelect(int aSelNum);
    void OnStateSelect(int aSelNum);
    void OnConfirmButton();
    void OnCancelButton() { Object().SetActive(false); }

private:
    void Cancel() override { OnCancelButton(); }

    Action OnConfirmClick;
};

class NetworkQuickMatchScreen : public LobbyPanel {
public:
    static inline int SelArea = 0;
    static inline int SelQuality = 0;

    Handle<Text> LblArea, LblQuality;
    KORDO_FIELDS_WITH_BASE(LobbyPanel, LblArea, LblQuality)

    void OnShow() override;
    void CustomMoveCursor(const MenuPress& press) override;
    void OnAreaSelect(int aSelNum);
    void OnQualitySelect(int aSelNum);
    /// Joins any open room that fits, or offers to create one.
    void OnStartMatch();
    void OnBack();

private:
    void Cancel() override { OnBack(); }
    void JoinAnyFound();
};

class NetworkYesNoScreen : public LobbyPanel {
public:
    /// Without them, yes leads to creating a room and no back to quick match.
    Action YesAction, NoAction;

    void OnShow() override;
    void OnYesButton();
    void OnNoButton();

private:
    void Cancel() override { OnNoButton(); }
};
