/// What the settings pages share: cursor presses, and the screens that they are shown in.
#pragma once

#include <functional>

#include "core/menu_flow.h"
#include "input/ui/kordo_screen.h"
#include "platform/audio/audio_clip.h"

class DefaultPauseScreen;

/// What one player began to press in a step.
struct CursorPress {
    int player = 1;
    /// -1 for left, 1 for right, else 0.
    int horizontal = 0;
    /// -1 for up, 1 for down, else 0: the way through a list of rows.
    int rows = 0;
    bool confirmButtonDown = false;
    bool cancelButtonDown = false;
};

/// Calls `moveCursor` for the player if anything was pressed.
void ReadCursor(KordoScreen& screen, int player, const InputTable& previousInputs, const InputTable& currentInputs,
                const std::function<void(const CursorPress&)>& moveCursor);

/// A screen of the kind `Base` on which both players' presses go to `CustomMoveCursor`.
template <class Base = KordoScreen>
class CursorScreen : public Base {
public:
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override {
        // Player 1's press may have closed the screen.
        const auto moveCursor = [this](const CursorPress& press) {
            if (this->Object().IsActive() && !this->IsBeingDestroyed()) CustomMoveCursor(press);
        };
        ReadCursor(*this, 1, player1PreviousInputs, player1CurrentInputs, moveCursor);
        ReadCursor(*this, 2, player2PreviousInputs, player2CurrentInputs, moveCursor);
    }

    virtual void CustomMoveCursor(const CursorPress& press) = 0;
};

/// The sounds of a page.
struct PageSounds {
    Ref<AudioClip> onLoadSound, music, selectSound, cancelSound, moveCursorSound;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    KORDO_FIELDS(onLoadSound, music, selectSound, cancelSound, moveCursorSound, stopPreviousSoundEffectsOnLoad,
                 delayBeforePlayingMusic)

    /// Starts the music and the sound of the page's opening.
    void PlayOpening() const;
};

/// The pause and the options screens by the names that their pages look them up by.
inline constexpr const char* PauseScreenName = "PauseScreen_New_V2";
inline constexpr const char* OptionScreenName = "OptionSetting";

/// The screen of that kind on the active object of that name; null when there is none.
template <class Screen>
Screen* FindScreenNamed(const char* name) {
    const SceneObject* object = SceneObject::Find(name);
    return object ? object->Get<Screen>() : nullptr;
}

/// Null for a page that is not part of the pause screen.
DefaultPauseScreen* PauseScreenOf(const Component& page);
/// Shows the first page of the pause screen that this page is part of.
void ReturnToPauseMenu(const Component& page);
/// Where the page is shown. In the pause screen that is `InGame`, also in a battle that skipped the menus.
NowProcessStatus StatusOf(const Component& page);

/// The main menu, under either of its names; null when there is none.
KordoScreen* FindMainMenuScreen();
/// Takes the options screen out of the menu flow.
void CloseOptionSettingScreen();
/// For screens with a cursor of their own, beside which a clicked widget must not stay lit.
void ClearSelection();
