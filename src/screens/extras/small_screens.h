/// The store page, the biographies, the notices with an extra object, and the opening video.
#pragma once

#include "platform/scene/template.h"
#include "screens/menus/statement_screen.h"
#include "screens/screen_kinds.h"
#include "screens/settings/settings_page.h"

/// It holds no offers. Player 1's cancel leads to the main menu.
class CustomStoreScreen : public CursorScreen<BiographyScreen> {
public:
    PageSounds sounds;
    KORDO_FIELDS_WITH_BASE(KordoScreen, sounds)

    void PressBackBtn();

    void OnShow() override;
    void CustomMoveCursor(const CursorPress& press) override;
};

class DefaultBiographyScreen : public BiographyScreen {
public:
    /// For the template's back button.
    void GoToMainMenu();
};

class CustomStatementScreen : public StatementScreen {
public:
    /// Copied to the root of the scene at the start.
    Template<> InitObj;
    KORDO_FIELDS_WITH_BASE(StatementScreen, InitObj)

    void OnStart() override;
};

/// The canvas is drawn with the main camera while the video plays.
class DefaultBeginVedioScreen : public BeginVedioScreen {
public:
    /// Starts the title screen. The template calls it at the video's end.
    void OnEnd();

    void OnStart() override;
};
