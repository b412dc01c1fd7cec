/*
 * Offers presses to the running menus, newest first, until one uses them. Presses come from the
 * players' input tables in StepAll, or straight from the devices in OnFrame, and both ways end in
 * Take. The list of running menus is shared by all instances; OnEnable and OnDisable keep it in
 * order of age. Within a menu, Take chooses between an open dropdown list, a focused text field,
 * the highlighted widget, the bindings and a move of the highlight.
 */
#include "input/ui/button_menu.h"

#include <set>

#include "core/config/input_references.h"
#include "core/players.h"
#include "core/sound.h"
#include "input/player_controllers.h"
#include "input/ui/kordo_screen_extensions.h"
#include "platform/base/lists.h"
#include "platform/devices/devices.h"
#include "platform/scene/time.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace {

constexpr MenuInput Directions[] = {MenuInput::Up, MenuInput::Down, MenuInput::Left, MenuInput::Right};

/// Oldest first.
std::vector<Handle<ButtonMenu>> runningMenus;

// Up is positive y. An input that is not one of the four directions gives zero, which ReadDevices
// uses to tell directions from buttons.
Vector2 VectorOf(MenuInput direction) {
    return {int{direction == MenuInput::Right} - int{direction == MenuInput::Left},
            int{direction == MenuInput::Up} - int{direction == MenuInput::Down}};
}

void Play(const Ref<AudioClip>& sound) {
    if (sound) Kordo::PlaySound(sound);
}

/// The inputs that a press of this control counts as.
std::set<MenuInput> MeaningsOf(const InputReferences& reference, float axis, int player) {
    // An axis press carries its direction, its axis and Move, but not Any: -1 on the horizontal
    // axis means Left, Horizontal and Move. A binding to Any therefore answers to buttons alone.
    if (reference.inputType == InputType::HorizontalAxis) {
        return {axis < 0 ? MenuInput::Left : MenuInput::Right, MenuInput::Horizontal, MenuInput::Move};
    }
    if (reference.inputType == InputType::VerticalAxis) {
        return {axis < 0 ? MenuInput::Down : MenuInput::Up, MenuInput::Vertical, MenuInput::Move};
    }
    std::set<MenuInput> meanings{MenuInput::Any};
    // Several menu inputs can share one button, so all matches are collected.
    for (const MenuInput input : EnumValues<MenuInput>()) {
        if (ButtonOf(input, player) == reference.engineRelatedButton) meanings.insert(input);
    }
    return meanings;
}

/// The presses of this frame by the fixed keys, for the time before there are controllers and for pages in front of
/// the game: player 1's keys, and Enter, Escape and the arrows.
std::set<MenuInput> ReadDevices() {
    using enum KeyCode;
    using enum MenuInput;
    const struct {
        MenuInput input;
        std::vector<KeyCode> keys;
        PadButton padButton;
    } controls[] = {{Confirm, {Return, KeypadEnter, Space, FixedKey(Confirm)}, PadButton::South},
                    {Start, {Return, KeypadEnter, Space, FixedKey(Start)}, PadButton::Start},
                    {Cancel, {Escape, FixedKey(Cancel)}, PadButton::East},
                    {Up, {UpArrow, FixedKey(Up)}, PadButton::DpadUp},
                    {Down, {DownArrow, FixedKey(Down)}, PadButton::DpadDown},
                    {Left, {LeftArrow, FixedKey(Left)}, PadButton::DpadLeft},
                    {Right, {RightArrow, FixedKey(Right)}, PadButton::DpadRight}};
    // Where each stick leaned at the previous read. A stick has no down event, so a press is the
    // change from not leaning to leaning: from (0, 0) to (1, 0) counts as Right once, and holding
    // it there adds nothing.
    static std::array<Vector2, MaxPads> lastSticks;

    const Devices::DeviceState& devices = Devices::Frame();
    std::set<MenuInput> pressed;
    for (const auto& control : controls) {
        bool isDown =
            std::any_of(control.keys.begin(), control.keys.end(), [&](KeyCode key) { return devices.KeyDown(key); });
        const Vector2 way = VectorOf(control.input);
        for (int slot = 0; slot < MaxPads; ++slot) {
            // For Confirm, Start and Cancel the way is zero, so the product is zero and a stick
            // never triggers them.
            const bool leans = glm::dot(Devices::PadDirection(devices, slot), way) > 0;
            isDown |= devices.PadDown(slot, control.padButton) || (leans && glm::dot(lastSticks[slot], way) <= 0);
        }
        if (!isDown) continue;
        pressed.insert(control.input);
        if (way != Vector2(0))
            pressed.insert({way.x != 0 ? MenuInput::Horizontal : MenuInput::Vertical, MenuInput::Move});
    }
    // Must come after the loop over the controls, which still compares with the old positions.
    // Stored earlier, no lean would ever look new.
    for (int slot = 0; slot < MaxPads; ++slot) lastSticks[slot] = Devices::PadDirection(devices, slot);

    // The pointer clicks widgets by itself.
    if (devices.AnyKeyDown() && !devices.KeyDown(Mouse0) && !pressed.contains(MenuInput::Move)) {
        pressed.insert(MenuInput::Any);
    }
    return pressed;
}

}  // namespace

/// One control that went down.
struct ButtonMenu::Press {
    /// 0 when it came straight from a device.
    int player = 0;
    std::set<MenuInput> meanings;

    bool Is(MenuInput input) const { return meanings.contains(input); }
    // Zero is a wildcard on both sides: a press from a device suits every menu and binding, and
    // one without a player takes presses from both.
    bool IsBy(int wanted) const { return wanted == 0 || player == 0 || wanted == player; }
    Vector2 Direction() const {
        // If several directions went down in one frame, the first in the order of Directions wins:
        // Up together with Right gives (0, 1), never a diagonal.
        for (const MenuInput direction : Directions) {
            if (Is(direction)) return VectorOf(direction);
        }
        return Vector2(0);
    }
};

void ButtonMenu::StepAll(InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                         InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) {
    if (runningMenus.empty()) return;

    // Once a button has acted, whatever else began in this step would act on what it left behind.
    bool hasActed = false;
    // Offers one player's new presses, those that are down now and were not before. Marking a used
    // press in the previous table makes it look old to whoever compares the tables next. After a
    // used button, the remaining presses are marked without being offered, also those of player 2
    // when player 1 acted; a used axis does not block the others.
    const auto step = [&](int player, InputTable& previous, const InputTable& current) {
        for (const auto& [reference, events] : current) {
            if (!events.button || previous.Get(reference).button) continue;
            const bool isUsed = hasActed || Offer({player, MeaningsOf(*reference, events.axisRaw, player)});
            if (isUsed) previous.Set(reference, events);
            hasActed |= isUsed && !reference->IsAxis();
        }
    };
    step(1, player1PreviousInputs, player1CurrentInputs);
    step(2, player2PreviousInputs, player2CurrentInputs);
}

bool ButtonMenu::Offer(const Press& press) {
    // Works on a copy, because a click can enable or disable menus, and OnEnable and OnDisable
    // change the shared list during the loop.
    const std::vector<Handle<ButtonMenu>> newestFirst(runningMenus.rbegin(), runningMenus.rend());
    for (ButtonMenu* menu : newestFirst) {
        if (!menu || !menu->IsListening()) continue;
        // A modal menu ends the search even for a press of the other player or one that Take
        // refused.
        if ((press.IsBy(menu->player) && menu->Take(press)) || menu->modal) return true;
        // A highlight shields older menus, but only from presses that this menu would accept. If
        // it belongs to player 1, presses of player 2 still reach the menus behind it.
        if (menu->highlight && press.IsBy(menu->player)) break;
    }
    return false;
}

std::vector<const ButtonMenu*> ButtonMenu::Shown() {
    std::vector<const ButtonMenu*> menus;
    for (const ButtonMenu* menu : runningMenus) {
        if (menu && menu->IsShown()) menus.push_back(menu);
    }
    return menus;
}

bool ButtonMenu::IsListening() const {
    const EventSystem* events = EventSystem::Current();
    return IsShown() && (!events || events->IsRunning());
}

bool ButtonMenu::IsShown() const {
    // A menu that is not below a screen depends on its own state alone.
    const auto* screen = Object().GetInParents<KordoScreen>();
    return IsRunning() && !IsBeingDestroyed() && (!screen || screen->IsEnabled());
}

// Returns false when the menu has no use for the press, so that it can go on to others. An open
// list and a focused field use up everything, even what has no effect there.
bool ButtonMenu::Take(const Press& press) {
    // Widgets may have gone or been locked since the last frame, and the code below acts on the
    // highlighted one.
    KeepHighlightValid();
    if (auto* dropdown = dynamic_cast<Dropdown*>(current.Get()); dropdown && dropdown->IsOpen()) {
        TakeForOpenList(press, *dropdown);
        return true;
    }
    // The keys that play the game also type.
    if (const auto* field = dynamic_cast<InputField*>(current.Get()); field && field->IsFocused()) return true;

    // Confirm goes to the highlighted widget before the bindings, so a binding to Confirm works
    // only while nothing is highlighted. Bindings in turn come before movement: one bound to Left
    // takes that press away from the highlight.
    if (current && press.Is(MenuInput::Confirm)) {
        Activate();
    } else if (!TakeBinding(press)) {
        if (!current || !press.Is(MenuInput::Move)) return false;
        Move(press.Direction());
    }
    return true;
}

bool ButtonMenu::TakeBinding(const Press& press) {
    for (const Binding& binding : bindings) {
        Button* button = binding.button;
        if (!press.Is(binding.input) || !press.IsBy(binding.player)) continue;
        // A button that cannot be clicked lets the search continue, so two bindings can share an
        // input and the first usable one in list order gets it.
        if (!button || !button->IsRunning() || !button->IsInteractable()) continue;
        Play(press.Is(MenuInput::Move) ? moveSound : binding.input == MenuInput::Cancel ? cancelSound : selectSound);
        button->Click();
        return true;
    }
    return false;
}

void ButtonMenu::TakeForOpenList(const Press& press, Dropdown& dropdown) {
    EventSystem* events = EventSystem::Current();
    // In an open list the cursor is the event system's selection, not this menu's highlight. If
    // the selection is lost, the next press closes the list.
    SceneObject* row = events ? events->Selected() : nullptr;
    if (press.Is(MenuInput::Cancel) || !row) {
        Play(cancelSound);
        dropdown.Hide();
    } else if (press.Is(MenuInput::Confirm)) {
        KordoScreenExtensions::DefaultConfirmAction(row, selectSound);
    } else if (Selectable* next = KordoScreenExtensions::FindSelectable(row, {press.Direction(), 0}, false)) {
        if (&next->Object() != row) Play(moveSound);
        next->Select();
    }
}

// Needs a highlighted widget, which Take has checked. A slider takes only presses along its own
// axis and a dropdown only sideways ones; the rest move the highlight. On a dropdown at value 2,
// Right asks for 3 and Left for 1.
void ButtonMenu::Move(Vector2 direction) {
    auto* slider = dynamic_cast<Slider*>(current.Get());
    if (slider && KordoScreenExtensions::StepSlider(*slider, direction, direction.x != 0, direction.y != 0)) {
        return Play(moveSound);
    }
    if (auto* dropdown = dynamic_cast<Dropdown*>(current.Get()); dropdown && direction.x != 0) {
        dropdown->SetValue(dropdown->Value() + Math::RoundToInt(direction.x));
        return Play(moveSound);
    }

    Selectable* next = KordoScreenExtensions::FindSelectable(&current->Object(), {direction, 0}, wrap, Widgets());
    if (!next || next == current) return;
    Play(moveSound);
    SetCurrent(next);
    if (auto* view = next->Object().GetInParents<ScrollView>()) view->Reveal(next->Object());
}

void ButtonMenu::Activate() {
    Play(selectSound);
    EventSystem::Send(&current->Object(), UiEventType::PointerClick);
}

std::vector<Selectable*> ButtonMenu::Widgets() const {
    std::vector<Selectable*> widgets = Object().GetAllInChildren<Selectable>();
    std::erase_if(widgets, [this](const Selectable* widget) {
        const bool takesCursor = widget->navigation.mode != NavigationMode::None;
        // The last test leaves the widgets of a nested menu to that menu, so that no two menus
        // highlight the same one.
        return !takesCursor || !widget->IsRunning() || !widget->IsInteractable() || widget->IsBeingDestroyed() ||
               widget->Object().GetInParents<ButtonMenu>() != this;
    });
    return widgets;
}

void ButtonMenu::SetCurrent(Selectable* widget) {
    if (widget == current) return;
    // The old widget must lose its mark before the handle changes, or two widgets would look
    // highlighted.
    if (current) current->marked = false;
    // A click has also selected the widget, which would stay lit beside the highlight.
    if (current && current->IsSelected()) EventSystem::Current()->SetSelected(nullptr);
    current = widget;
    if (current) current->marked = true;
}

void ButtonMenu::KeepHighlightValid() {
    if (!highlight) return SetCurrent(nullptr);
    const std::vector<Selectable*> widgets = Widgets();
    if (HasItem(widgets, current)) return;
    // While a dialog has locked every widget, the highlight keeps its place.
    if (!widgets.empty()) {
        // The preferred first widget counts only if it can take the highlight now; otherwise the
        // first usable one does.
        SetCurrent(HasItem(widgets, first) ? first.Get() : widgets.front());
    } else if (current && !current->IsRunning()) {
        SetCurrent(nullptr);
    }
}

void ButtonMenu::FollowPointer() {
    // Hovering takes the highlight only when the mouse moves. Otherwise a pointer at rest would
    // pull it back after each move by keys.
    const bool hasMoved = Devices::Frame().MouseDelta() != Vector2(0);
    const auto* field = dynamic_cast<InputField*>(current.Get());
    // During a press or while typing, passing over other widgets must not move the highlight.
    const bool isBusy = current && (current->IsPressed() || (field && field->IsFocused()));

    Selectable* nowPressed = nullptr;
    for (Selectable* widget : Widgets()) {
        if (widget->IsPressed()) {
            nowPressed = widget;
            SetCurrent(widget);
        } else if (hasMoved && !isBusy && widget->IsHovered() && widget != current) {
            Play(moveSound);
            SetCurrent(widget);
        }
    }
    // Compares with the widget pressed in the last frame, so a button held for 30 frames sounds
    // once, on the first.
    if (std::exchange(pressed, nowPressed) != nowPressed && nowPressed) Play(selectSound);
}

/// While a field has the focus the players' inputs are locked, so the way out is read from the devices.
void ButtonMenu::LetKeysLeaveField() {
    auto* field = dynamic_cast<InputField*>(current.Get());
    if (!field || !field->IsFocused()) return;
    const Devices::DeviceState& devices = Devices::Frame();
    bool leaves =
        devices.KeyDown(KeyCode::UpArrow) || devices.KeyDown(KeyCode::DownArrow) || devices.KeyDown(KeyCode::Tab);
    for (int slot = 0; slot < MaxPads; ++slot) leaves |= Devices::PadDirection(devices, slot).y != 0;
    if (leaves) field->DeactivateInputField();
}

void ButtonMenu::OnEnable() {
    // Appending keeps the list oldest first. A menu that is enabled again counts as the newest.
    runningMenus.emplace_back(this);
    enabledInFrame = Time::FrameCount();
}

void ButtonMenu::OnDisable() {
    std::erase(runningMenus, this);
    // Also forgets the position, so that KeepHighlightValid begins at the first widget when the
    // menu is next enabled.
    SetCurrent(nullptr);
}

void ButtonMenu::OnFrame() {
    KeepHighlightValid();
    if (highlight) FollowPointer();
    LetKeysLeaveField();
    if (cursor && current) cursor->SetPosition(current->Object().Position());

    if (Devices::IsStepMuted()) {
        if (!inFront) return;
        // The devices are read before the frame is compared, because the read also stores the
        // stick positions. If it were skipped in the frame that showed the menu, a stick still
        // leaning would count as a new press in the next. Take is called directly, so no other
        // menu is offered the press.
        const Press press{0, ReadDevices()};
        if (!press.meanings.empty() && enabledInFrame != Time::FrameCount()) Take(press);
        return;
    }

    // The newest menu reads the devices for all, once per frame, but not in the frame of the press that showed it.
    static std::int64_t lastReadFrame = -1;
    if (Kordo::GetPlayer1Controller() || runningMenus.back() != this) return;
    // If the newest menu closes on a press, an older one becomes the newest and may have its turn
    // later in the same frame. The stored frame number keeps it from acting on that press again.
    if (std::exchange(lastReadFrame, Time::FrameCount()) == Time::FrameCount()) return;
    const Press press{0, ReadDevices()};
    if (!press.meanings.empty() && enabledInFrame != Time::FrameCount()) Offer(press);
}
