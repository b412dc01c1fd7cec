/// The shared way to work a template's widgets by keys and pad: game inputs bound to buttons, and a highlight that
/// moves among the widgets below this object.
///
/// Menus get each step's presses before the screens do, the one enabled last first. A press that a menu uses reaches
/// nothing else. A menu rests while the event system is off or the screen that it is part of is disabled. Until the
/// players' controllers exist, menus read the devices.
#pragma once

#include <vector>

#include "input/input_table.h"
#include "input/ui/menu_input.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/scene_object.h"

class Button;
class Dropdown;
class Selectable;

class ButtonMenu : public Component {
public:
    struct Binding {
        MenuInput input = MenuInput::Confirm;
        /// Clicked if it is shown and interactable; otherwise the press goes on.
        Handle<Button> button;
        /// 1 or 2; 0 for either.
        int player = 0;
        KORDO_FIELDS(input, button, player)
    };

    std::vector<Binding> bindings;
    /// Whether there is a highlight. It skips widgets whose navigation mode is `None`, and hides older menus.
    bool highlight = true;
    /// Where the highlight starts each time that the menu is enabled; by default on the first widget.
    Handle<Selectable> first;
    bool wrap = true;
    /// Takes every press, also those that it has no use for: for dialogs.
    bool modal = false;
    /// Always reads the devices, by the fixed keys: for a page that stands in front of the game.
    bool inFront = false;
    /// 1 or 2; 0 for either.
    int player = 0;
    /// An object that follows the highlight, beside the widgets' own highlighted look.
    Handle<SceneObject> cursor;
    Ref<AudioClip> moveSound;
    Ref<AudioClip> selectSound;
    Ref<AudioClip> cancelSound;
    KORDO_FIELDS(bindings, highlight, first, wrap, modal, inFront, player, cursor, moveSound, selectSound, cancelSound)

    /// One step of all menus, for the frame loop. A press that was used is written into the previous table, where it
    /// reads as held since before.
    static void StepAll(InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                        InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs);

    /// The menus on enabled screens, oldest first, whether or not they rest while the event system is off.
    static std::vector<const ButtonMenu*> Shown();

    Selectable* Current() const { return current; }
    void SetCurrent(Selectable* widget);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    struct Press;

    /// True when a menu used the press.
    static bool Offer(const Press& press);
    bool IsListening() const;
    bool IsShown() const;
    std::vector<Selectable*> Widgets() const;
    void KeepHighlightValid();
    void FollowPointer();
    void LetKeysLeaveField();
    bool Take(const Press& press);
    bool TakeBinding(const Press& press);
    void TakeForOpenList(const Press& press, Dropdown& dropdown);
    void Move(Vector2 direction);
    void Activate();

    Handle<Selectable> current;
    Handle<Selectable> pressed;
    std::int64_t enabledInFrame = 0;
};
