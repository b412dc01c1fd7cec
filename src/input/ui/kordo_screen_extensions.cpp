/*
 * Steers a screen's selection from the players' input tables. Each step compares the previous
 * table with the current one to find what went down, then calls a move callback and, where due, a
 * confirm or cancel callback. The Special functions take these callbacks from the caller; the
 * Default ones plug in the actions below, which work on the event system's selection and let
 * sliders and text fields take presses first. A true result means that the step was used, and the
 * two-player forms that return one then skip player 2.
 */
#include "input/ui/kordo_screen_extensions.h"

#include "core/config.h"
#include "core/overlay.h"
#include "core/players.h"
#include "core/sound.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "input/tables/switch_input.h"
#include "platform/devices/devices.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace KordoScreenExtensions {
namespace {

/// What one table says about the four inputs that menus use.
struct MenuState {
    Vector2 axes{0};
    bool horizontal = false;
    bool vertical = false;
    bool confirm = false;
    bool cancel = false;
};

MenuState ReadMenuState(const InputTable& inputs, int player) {
    const ButtonPress confirmButton = GetConfirmButtonPress(player);
    const ButtonPress cancelButton = GetCancelButtonPress(player);
    MenuState state;
    // Inputs that the table lacks stay at zero or false. Confirm and cancel are tested separately,
    // so one button assigned to both sets both. If several entries match the same input, the last
    // one counts.
    for (const auto& [reference, events] : inputs) {
        if (reference->inputType == InputType::HorizontalAxis) {
            state.axes.x = events.axisRaw;
            state.horizontal = events.button;
        } else if (reference->inputType == InputType::VerticalAxis) {
            state.axes.y = events.axisRaw;
            state.vertical = events.button;
        } else {
            if (reference->engineRelatedButton == confirmButton) state.confirm = events.button;
            if (reference->engineRelatedButton == cancelButton) state.cancel = events.button;
        }
    }
    return state;
}

SceneObject* SelectedObject() { return Kordo::eventSystem ? Kordo::eventSystem->Selected() : nullptr; }

void PlayIfSet(const Ref<AudioClip>& sound) {
    if (sound) Kordo::PlaySound(sound);
}

/// While the player types, the arrow keys, tab and return lead out of the field.
void SteerFromField(KordoScreen* screen, SceneObject* field) {
    const Devices::DeviceState& keys = Devices::Step();
    const Vector3 arrows(0, int{keys.KeyDown(KeyCode::UpArrow)} - int{keys.KeyDown(KeyCode::DownArrow)}, 0);
    const bool moveOn =
        keys.KeyDown(KeyCode::Tab) || keys.KeyDown(KeyCode::Return) || keys.KeyDown(KeyCode::KeypadEnter);
    // Every other key belongs to the typing, so the field gets its usual update instead of a
    // change of selection.
    if (arrows.y == 0 && !moveOn) return EventSystem::Send(field, UiEventType::UpdateSelected);

    // An arrow's own direction is tried first, then right, down, left and up until something other
    // than the field turns up. Tab and Return have no direction of their own and start with right.
    SceneObject* next = arrows.y != 0 ? FindSelectableGameObject(field, arrows, false) : nullptr;
    for (const Vector3& direction : {Math::Right, -Math::Up, -Math::Right, Math::Up}) {
        if (!next || next == field) next = FindSelectableGameObject(field, direction, false);
    }
    HighlightOption(screen, next);
}

}  // namespace

// The configured button is translated for the given player, so the result has to be asked for
// separately for each.
ButtonPress GetConfirmButtonPress(int player) {
    return SwitchInput::MenuButton(player, Kordo::config->inputOptions.confirmButton);
}

ButtonPress GetCancelButtonPress(int player) {
    return SwitchInput::MenuButton(player, Kordo::config->inputOptions.cancelButton);
}

bool SpecialNavigationSystem(KordoScreen* /*screen*/, int player, const InputTable& previousInputs,
                             const InputTable& currentInputs, const MoveCursorCallback& move,
                             const ActionCallback& confirm, const ActionCallback& cancel) {
    const MenuState before = ReadMenuState(previousInputs, player);
    const MenuState now = ReadMenuState(currentInputs, player);
    // Only the change from up to down counts, so a held button acts once.
    const bool confirmDown = now.confirm && !before.confirm;
    const bool cancelDown = now.cancel && !before.cancel;
    if (move.Action) {
        // Runs in every step, also when nothing went down, and with the axes as they stand. The
        // callback must look at the down flags if it wants one move per press.
        move.Action(now.axes.x, now.axes.y, now.horizontal && !before.horizontal, now.vertical && !before.vertical,
                    confirmDown, cancelDown, move.Sound);
    }

    if (!confirmDown && !cancelDown) return false;
    // Confirm wins when both go down in the same step. The result is true even without a callback
    // to run, while a move alone gives false.
    const ActionCallback& callback = confirmDown ? confirm : cancel;
    if (callback.Action) callback.Action(callback.Sound);
    return true;
}

bool SpecialNavigationSystem(KordoScreen* screen, const InputTable& player1PreviousInputs,
                             const InputTable& player1CurrentInputs, const InputTable& player2PreviousInputs,
                             const InputTable& player2CurrentInputs, const MoveCursorCallback& move,
                             const ActionCallback& confirm, const ActionCallback& cancel) {
    // When player 1 confirms or cancels, player 2 is not looked at in this step, not even for
    // movement.
    return SpecialNavigationSystem(screen, 1, player1PreviousInputs, player1CurrentInputs, move, confirm, cancel) ||
           SpecialNavigationSystem(screen, 2, player2PreviousInputs, player2CurrentInputs, move, confirm, cancel);
}

void SpecialNavigationSystem(KordoScreen* screen, const InputTable& player1PreviousInputs,
                             const InputTable& player1CurrentInputs, const InputTable& player2PreviousInputs,
                             const InputTable& player2CurrentInputs, const ActionCustomMoveCursor& moveCursor) {
    // Binding an empty function would give a callback that looks set and fails when called, so the
    // test has to come first.
    if (!moveCursor) return;
    // Two separate statements, so that a confirm by player 1 does not keep player 2's cursor from
    // moving.
    SpecialNavigationSystem(screen, 1, player1PreviousInputs, player1CurrentInputs, {std::bind_front(moveCursor, 1)});
    SpecialNavigationSystem(screen, 2, player2PreviousInputs, player2CurrentInputs, {std::bind_front(moveCursor, 2)});
}

bool SpecialNavigationSystem(KordoScreen* screen, int player, const MoveCursorCallback& move,
                             const ActionCallback& confirm, const ActionCallback& cancel) {
    // Without a controller there are no tables to compare, and nothing counts as used.
    const KordoController* controller = Kordo::GetController(player);
    return controller && SpecialNavigationSystem(screen, player, controller->previousInputs(), controller->inputs(),
                                                 move, confirm, cancel);
}

bool DefaultNavigationSystem(KordoScreen* screen, int player, const InputTable& previousInputs,
                             const InputTable& currentInputs, const Ref<AudioClip>& moveCursorSound,
                             const Ref<AudioClip>& confirmSound, const Ref<AudioClip>& cancelSound,
                             const Action& cancelAction) {
    if (!Kordo::eventSystem || !Kordo::eventSystem->IsRunning()) return false;

    // Read once, before any callback runs. If a move and a confirm fall into the same step, the
    // confirm acts on the object selected before the move.
    SceneObject* selected = SelectedObject();
    if (selected && selected->Get<InputField>()) {
        SteerFromField(screen, selected);
        // Reports the step as used, so that the two-player form does not steer out of the field a
        // second time for player 2.
        return true;
    }
    return SpecialNavigationSystem(screen, player, previousInputs, currentInputs,
                                   {std::bind_front(DefaultMoveCursorAction, screen), moveCursorSound},
                                   {std::bind_front(DefaultConfirmAction, selected), confirmSound},
                                   {std::bind_front(DefaultCancelAction, cancelAction), cancelSound});
}

bool DefaultNavigationSystem(KordoScreen* screen, const InputTable& player1PreviousInputs,
                             const InputTable& player1CurrentInputs, const InputTable& player2PreviousInputs,
                             const InputTable& player2CurrentInputs, const Ref<AudioClip>& moveCursorSound,
                             const Ref<AudioClip>& confirmSound, const Ref<AudioClip>& cancelSound,
                             const Action& cancelAction) {
    return DefaultNavigationSystem(screen, 1, player1PreviousInputs, player1CurrentInputs, moveCursorSound,
                                   confirmSound, cancelSound, cancelAction) ||
           DefaultNavigationSystem(screen, 2, player2PreviousInputs, player2CurrentInputs, moveCursorSound,
                                   confirmSound, cancelSound, cancelAction);
}

// Moves a slider by one step if the press lies along it. A press across it returns false, which
// lets the caller move the cursor instead; one along it returns true even if the value can go no
// further.
bool StepSlider(Slider& slider, Vector2 axes, bool horizontalAxisDown, bool verticalAxisDown) {
    const UiDirection direction = slider.direction;
    const bool sideways = direction == UiDirection::LeftToRight || direction == UiDirection::RightToLeft;
    const bool reversed = direction == UiDirection::RightToLeft || direction == UiDirection::TopToBottom;
    if (!(sideways ? horizontalAxisDown : verticalAxisDown)) return false;

    // The step points towards the pressed side of the screen. On a slider that runs right to left,
    // pressing right gives 1 * -1 = -1, so a whole-number value of 4 is set to 3.
    const float step = Math::Sign(sideways ? axes.x : axes.y) * (reversed ? -1.0f : 1.0f);
    if (slider.wholeNumbers) {
        slider.SetValue(slider.Value() + step);
    } else {
        // Works on the normalized value, so the step is the same share of the range whatever the
        // slider's limits are.
        slider.SetNormalizedValue(slider.NormalizedValue() + step * NormalizedSliderSpeed);
    }
    return true;
}

void DefaultMoveCursorAction(KordoScreen* screen, float horizontalAxis, float verticalAxis, bool horizontalAxisDown,
                             bool verticalAxisDown, bool confirmButtonDown, bool cancelButtonDown,
                             const Ref<AudioClip>& sound) {
    if (!horizontalAxisDown && !verticalAxisDown) return;
    SceneObject* current = SelectedObject();
    // This object only decides whether a slider takes the press. MoveCursor gets just the screen
    // and the direction and finds its target by itself.
    if (!current || confirmButtonDown || cancelButtonDown) current = FindFirstSelectableGameObject(screen);

    const Vector2 axes(horizontalAxis, verticalAxis);
    Slider* slider = current ? current->Get<Slider>() : nullptr;
    if (slider && StepSlider(*slider, axes, horizontalAxisDown, verticalAxisDown)) return;
    MoveCursor(screen, {axes, 0}, sound);
}

void DefaultConfirmAction(SceneObject* gameObject, const Ref<AudioClip>& sound) {
    if (!gameObject) return;
    // Button is tested before Toggle, and an object with neither gets no action and no sound. The
    // button's listeners are called directly, without a pointer event.
    if (const auto* button = gameObject->Get<Button>()) {
        PlayIfSet(sound);
        button->onClick.Invoke();
    } else if (auto* toggle = gameObject->Get<Toggle>()) {
        PlayIfSet(sound);
        toggle->SetOn(!toggle->IsOn());
    }
}

void DefaultCancelAction(const Action& action, const Ref<AudioClip>& sound) {
    PlayIfSet(sound);
    action();
}

void MoveCursor(KordoScreen* screen, Vector3 direction, const Ref<AudioClip>& moveCursorSound) {
    SceneObject* target = FindSelectableGameObject(screen, direction);
    // With no target, or one that is selected already, the press passes without a sound.
    if (!target || target == SelectedObject()) return;
    PlayIfSet(moveCursorSound);
    HighlightOption(screen, target);
}

void HighlightOption(KordoScreen* /*screen*/, SceneObject* option, const PointerEvent* pointer) {
    if (!Kordo::eventSystem) return;
    // A null option clears the selection.
    Kordo::eventSystem->SetSelected(option, pointer ? *pointer : PointerEvent{});

    InputField* field = option ? option->Get<InputField>() : nullptr;
    if (!field) return;
    // Selecting alone is not enough for a text field, so it also gets a click. The caret is set
    // afterwards, as a click may place it; with both ends at 0 it stands at the start and no text
    // is marked.
    EventSystem::Send(option, UiEventType::PointerClick);
    field->selectionAnchorPosition = field->selectionFocusPosition = 0;
}

void HighlightOption(KordoScreen* screen, Selectable* option, const PointerEvent* pointer) {
    HighlightOption(screen, option ? &option->Object() : nullptr, pointer);
}

}  // namespace KordoScreenExtensions

namespace GUIExtensions {

void SetSelected(EventSystem& eventSystem, SceneObject* selected) { eventSystem.SetSelected(selected); }

void SetSelected(EventSystem& eventSystem, Selectable* selected) {
    eventSystem.SetSelected(selected ? &selected->Object() : nullptr);
}

void AddListener(EventTrigger& eventTrigger, UiEventType type, std::function<void(const PointerEvent&)> action) {
    std::vector<EventTrigger::Entry>& entries = eventTrigger.triggers;
    // Keeps one entry per event type: a second listener for the same type joins the existing
    // entry.
    auto entry = std::find_if(entries.begin(), entries.end(), [type](const auto& other) { return other.type == type; });
    // Inserting may move the vector's storage, so the iterator is taken anew from the result.
    if (entry == entries.end()) entry = entries.insert(entries.end(), {type});
    entry->callback.Subscribe(std::move(action));
}

}  // namespace GUIExtensions
