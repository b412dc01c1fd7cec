/// Turns the players' inputs into cursor moves, confirms and cancels. A press counts only in the step in which it
/// begins, and confirm beats cancel. A result of true means that a confirm or a cancel was handled.
#pragma once

#include <functional>
#include <span>

#include "core/fight/button_press.h"
#include "input/ui/kordo_screen.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/action.h"
#include "platform/ui/event_system.h"

class Selectable;
class Slider;

using ActionCustomMoveCursor =
    std::function<void(int player, float horizontalAxis, float verticalAxis, bool horizontalAxisDown,
                       bool verticalAxisDown, bool confirmButtonDown, bool cancelButtonDown, const Ref<AudioClip>&)>;

namespace KordoScreenExtensions {

/// One press moves a slider that is not whole-numbered by this fraction of its range.
inline float NormalizedSliderSpeed = 0.1f;

/// Called in every step. An empty action is skipped.
struct MoveCursorCallback {
    using ActionDelegate =
        std::function<void(float horizontalAxis, float verticalAxis, bool horizontalAxisDown, bool verticalAxisDown,
                           bool confirmButtonDown, bool cancelButtonDown, const Ref<AudioClip>& sound)>;
    ActionDelegate Action;
    Ref<AudioClip> Sound;
};
struct ActionCallback {
    using ActionDelegate = std::function<void(const Ref<AudioClip>& sound)>;
    ActionDelegate Action;
    Ref<AudioClip> Sound;
};

ButtonPress GetConfirmButtonPress(int player);
ButtonPress GetCancelButtonPress(int player);

// The special style: the screen's own callbacks.

bool SpecialNavigationSystem(KordoScreen* screen, int player, const InputTable& previousInputs,
                             const InputTable& currentInputs, const MoveCursorCallback& move,
                             const ActionCallback& confirm = {}, const ActionCallback& cancel = {});
/// Player 2 has a turn only if player 1 was not handled.
bool SpecialNavigationSystem(KordoScreen* screen, const InputTable& player1PreviousInputs,
                             const InputTable& player1CurrentInputs, const InputTable& player2PreviousInputs,
                             const InputTable& player2CurrentInputs, const MoveCursorCallback& move,
                             const ActionCallback& confirm, const ActionCallback& cancel);
/// Always both players.
void SpecialNavigationSystem(KordoScreen* screen, const InputTable& player1PreviousInputs,
                             const InputTable& player1CurrentInputs, const InputTable& player2PreviousInputs,
                             const InputTable& player2CurrentInputs, const ActionCustomMoveCursor& moveCursor);
/// From the player's controller.
bool SpecialNavigationSystem(KordoScreen* screen, int player, const MoveCursorCallback& move,
                             const ActionCallback& confirm, const ActionCallback& cancel);

// The default style: the event system's selection moves, and confirm clicks it. In a text field the keyboard steers.

bool DefaultNavigationSystem(KordoScreen* screen, int player, const InputTable& previousInputs,
                             const InputTable& currentInputs, const Ref<AudioClip>& moveCursorSound = {},
                             const Ref<AudioClip>& confirmSound = {}, const Ref<AudioClip>& cancelSound = {},
                             const Action& cancelAction = {});
/// Player 2 has a turn only if player 1 was not handled.
bool DefaultNavigationSystem(KordoScreen* screen, const InputTable& player1PreviousInputs,
                             const InputTable& player1CurrentInputs, const InputTable& player2PreviousInputs,
                             const InputTable& player2CurrentInputs, const Ref<AudioClip>& moveCursorSound = {},
                             const Ref<AudioClip>& confirmSound = {}, const Ref<AudioClip>& cancelSound = {},
                             const Action& cancelAction = {});

void DefaultMoveCursorAction(KordoScreen* screen, float horizontalAxis, float verticalAxis, bool horizontalAxisDown,
                             bool verticalAxisDown, bool confirmButtonDown, bool cancelButtonDown,
                             const Ref<AudioClip>& sound);
/// Clicks a button or flips a toggle.
void DefaultConfirmAction(SceneObject* gameObject, const Ref<AudioClip>& sound);
void DefaultCancelAction(const Action& action, const Ref<AudioClip>& sound);
/// Moves the slider by one step if a press lies along it.
bool StepSlider(Slider& slider, Vector2 axes, bool horizontalAxisDown, bool verticalAxisDown);

// The selection

void MoveCursor(KordoScreen* screen, Vector3 direction, const Ref<AudioClip>& moveCursorSound = {});
/// A text field starts editing at once.
void HighlightOption(KordoScreen* screen, SceneObject* option, const PointerEvent* pointer = nullptr);
void HighlightOption(KordoScreen* screen, Selectable* option, const PointerEvent* pointer = nullptr);
bool HasSelectable(const KordoScreen* screen, const Selectable* selectable);

/// The screen's `firstSelectableGameObject`, or without one its topmost widget.
Selectable* FindFirstSelectable(const KordoScreen* screen);
SceneObject* FindFirstSelectableGameObject(const KordoScreen* screen);
/// From the selection; the first one when that leads nowhere.
Selectable* FindSelectable(const KordoScreen* screen, Vector3 direction);
SceneObject* FindSelectableGameObject(const KordoScreen* screen, Vector3 direction);
/// By the widget's navigation mode. An empty white list allows every widget.
Selectable* FindSelectable(SceneObject* currentGameObject, Vector3 direction, bool wrapInput,
                           std::span<Selectable* const> whiteList = {});
SceneObject* FindSelectableGameObject(SceneObject* currentGameObject, Vector3 direction, bool wrapInput,
                                      std::span<Selectable* const> whiteList = {});

}  // namespace KordoScreenExtensions

namespace GUIExtensions {

void SetSelected(EventSystem& eventSystem, SceneObject* selected);
void SetSelected(EventSystem& eventSystem, Selectable* selected);
void AddListener(EventTrigger& eventTrigger, UiEventType type, std::function<void(const PointerEvent&)> action);

}  // namespace GUIExtensions
