/*
 * Keeps a cursor, `nowSelectIndex`, over a list of buttons. Each fixed step draws the cursor and
 * then hands both players' inputs to the shared navigation, which calls back into
 * `CustomMoveCursor`. That does nothing here, so a derived screen decides what a press does.
 */
#include "screens/default_kordo_screen.h"

#include "input/ui/kordo_screen_extensions.h"
#include "platform/base/lists.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "screens/screen_audio.h"

void DefaultKordoScreen::OnStart() {
    KordoScreen::OnStart();
    // Without an object named "Canvas" `_event` stays empty, and the fixed step then leaves out
    // the clearing.
    if (const SceneObject* canvas = SceneObject::Find("Canvas")) _event = canvas->Get<EventSystem>();
}

void DefaultKordoScreen::OnShow() {
    KordoScreen::OnShow();
    KordoScreenExtensions::HighlightOption(this, KordoScreenExtensions::FindFirstSelectable(this));

    StartScreenAudio(music, onLoadSound, delayBeforePlayingMusic, stopPreviousSoundEffectsOnLoad);
}

void DefaultKordoScreen::OnHide() {
    KordoScreen::OnHide();
    if (resetSelectIndex) nowSelectIndex = 0;
}

void DefaultKordoScreen::DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                                       const InputTable& player2PreviousInputs,
                                       const InputTable& player2CurrentInputs) {
    // Cleared in every step, so that a selection held by the event system does not last beside the
    // cursor.
    if (_event) _event->SetSelected(nullptr);
    // Drawn before the inputs are read, so a move made in this step shows in the next.
    ShowCursor();
    KordoScreenExtensions::SpecialNavigationSystem(this, player1PreviousInputs, player1CurrentInputs,
                                                   player2PreviousInputs, player2CurrentInputs,
                                                   std::bind_front(&DefaultKordoScreen::CustomMoveCursor, this));
}

/// Without a plate to move, the button itself shows that it has the cursor.
void DefaultKordoScreen::ShowCursor() {
    // With an index outside the list, or an empty slot, the cursor stays as it was last drawn.
    if (!HasIndex(buttons, nowSelectIndex) || !buttons[nowSelectIndex]) return;
    const Button* current = buttons[nowSelectIndex];
    if (selectedBtnBack) return selectedBtnBack->Object().SetPosition(current->Object().Position());
    // Every button is written, so that the mark also leaves the one that had it before.
    for (Button* button : buttons) {
        if (button) button->marked = button == current;
    }
}

void DefaultKordoScreen::CancelAction() {
    if (cancelButton) cancelButton->onClick.Invoke();
}
