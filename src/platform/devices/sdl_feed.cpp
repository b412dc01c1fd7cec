/*
 * Translates SDL events into Feed calls that use the game's own key codes, pad controls and screen
 * coordinates. Keys and pad buttons go through tables, and pointer positions through the mapping
 * that comes with each event. Pad events carry SDL's instance id, which SlotOf turns into a slot
 * by way of openPads. Feed hands out the slots when a pad connects, and the open controller is
 * kept here under the same number until ClosePad releases both.
 */
#include "platform/devices/sdl_feed.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/base/log.h"
#include "platform/devices/feed.h"

namespace Devices {
namespace {

/// Keys that follow each other both as scancodes and as key codes.
struct KeyRun {
    SDL_Scancode first;
    KeyCode key;
    int count = 1;
};

// A run works only where both enumerations rise in step. Digits 1 to 9 are one run, but 0 stands
// alone because SDL puts it after 9 and KeyCode before 1. The arrows are single entries because
// SDL orders them the other way round.
constexpr KeyRun KeyRuns[] = {
    {SDL_SCANCODE_A, KeyCode::A, 26},
    {SDL_SCANCODE_1, KeyCode::Alpha1, 9},
    {SDL_SCANCODE_0, KeyCode::Alpha0},
    {SDL_SCANCODE_F1, KeyCode::F1, 12},
    {SDL_SCANCODE_KP_1, KeyCode::Keypad1, 9},
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide, 5},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace, 2},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_PERIOD, KeyCode::Period, 2},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
    {SDL_SCANCODE_INSERT, KeyCode::Insert, 2},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
};

// The triggers have no entry because SDL reports them as axes.
constexpr std::pair<SDL_GameControllerButton, PadButton> PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};

// Indexed by pad slot, with null for a slot that has no open controller. Each handle here is owned
// and must be closed once, which ClosePad does.
std::array<SDL_GameController*, MaxPads> openPads{};

// The offset within the run carries over to the key code: the scancode of F5 is 4 past that of F1,
// so the result is KeyCode::F1 + 4. A scancode outside the table gives None.
KeyCode KeyOf(SDL_Scancode scancode) {
    for (const KeyRun& run : KeyRuns) {
        const int offset = scancode - run.first;
        if (offset >= 0 && offset < run.count) return run.key + offset;
    }
    return KeyCode::None;
}

// SDL numbers the middle button 2 and the right one 3, while Mouse1 is the right and Mouse2 the
// middle, so these are matched by name. The others shift by one: SDL's button 4 is Mouse3, and
// anything past button 7 gives None.
KeyCode MouseKeyOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
        default: return IsMouseButton(KeyCode::Mouse0 + (button - 1)) ? KeyCode::Mouse0 + (button - 1) : KeyCode::None;
    }
}

// Window y grows downwards and screen y upwards, so the vertical share is flipped. With a view at
// (100, 0) of 800 by 600 and a screen of 1600 by 1200, the window point (500, 150) has the share
// (0.5, 0.25) and becomes (800, 900). Points outside the view are not clamped, and neither side of
// viewSize may be 0.
Vector2 ToScreen(Vector2 inWindow, const PointerMapping& mapping) {
    const Vector2 share = (inWindow - mapping.viewOrigin) / mapping.viewSize;
    return Vector2(share.x, 1 - share.y) * mapping.screenSize;
}

/// -1 for a pad that is not open.
int SlotOf(SDL_JoystickID id) {
    const SDL_GameController* controller = SDL_GameControllerFromInstanceID(id);
    const auto found = std::find(openPads.begin(), openPads.end(), controller);
    // The null check matters: free slots hold null too, so an unknown id would otherwise match the
    // first free slot.
    return controller && found != openPads.end() ? static_cast<int>(found - openPads.begin()) : -1;
}

PadInfo Describe(SDL_GameController* controller) {
    const char* name = SDL_GameControllerName(controller);
    const SDL_GameControllerType type = SDL_GameControllerGetType(controller);
    const bool generic =
        type == SDL_CONTROLLER_TYPE_PS3 || type == SDL_CONTROLLER_TYPE_PS4 || type == SDL_CONTROLLER_TYPE_PS5;
    // SDL may have no name for a controller and then returns null. Any type not listed above,
    // unknown ones included, counts as XInput.
    return {name ? name : "Game pad", generic ? PadFamily::Generic : PadFamily::XInput};
}

void OpenPad(int deviceIndex) {
    // SDL also announces pads that were present at the start, so the same pad can come both from
    // the loop in OpenSdlFeed and as an event. Without the slot check it would be connected twice.
    if (!SDL_IsGameController(deviceIndex) || SlotOf(SDL_JoystickGetDeviceInstanceID(deviceIndex)) >= 0) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("Cannot open a game pad: {}", SDL_GetError());
        return;
    }
    const int slot = Feed::ConnectPad(Describe(controller));
    // No slot was given, so the controller is closed here; nothing else would hold its handle.
    if (slot < 0) {
        SDL_GameControllerClose(controller);
        return;
    }
    openPads[slot] = controller;
}

// Ignores -1, which SlotOf gives for a pad that was never opened. The entry is cleared as the
// handle is closed, so a second call for the slot does nothing.
void ClosePad(int slot) {
    if (slot < 0 || !openPads[slot]) return;
    SDL_GameControllerClose(std::exchange(openPads[slot], nullptr));
    Feed::DisconnectPad(slot);
}

void FeedPadButton(const SDL_ControllerButtonEvent& event) {
    for (const auto& [sdlButton, button] : PadButtons) {
        if (sdlButton == event.button) Feed::PadButton(SlotOf(event.which), button, event.state == SDL_PRESSED);
    }
}

void FeedPadAxis(const SDL_ControllerAxisEvent& event) {
    // The event's axis number is cast straight to PadAxis, so both enumerations must keep the same
    // order.
    static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    if (event.axis >= PadAxisCount) return;
    const auto axis = static_cast<PadAxis>(event.axis);
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    // SDL's sticks have down positive and PadAxis has up positive, so a LeftY pushed fully down,
    // 32767, is fed as -1.
    const bool downIsPositive = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    Feed::PadAxis(SlotOf(event.which), axis, downIsPositive ? -value : value);
}

}  // namespace

// The hints are set before pad support starts, so they hold even if it fails. A failure costs only
// the pads; other events are still fed.
void OpenSdlFeed() {
    // The devices mirror fingers and the mouse themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("Game pads are unavailable: {}", SDL_GetError());
        return;
    }
    for (int index = 0; index < SDL_NumJoysticks(); ++index) OpenPad(index);
}

void FeedSdlEvent(const SDL_Event& event, const PointerMapping& mapping) {
    switch (event.type) {
        case SDL_KEYDOWN:
        // SDL repeats the down event while a key is held, so Feed::Key can get several downs
        // before the release.
        case SDL_KEYUP: Feed::Key(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN); break;
        case SDL_TEXTINPUT: Feed::Text(event.text.text); break;
        case SDL_MOUSEMOTION: Feed::MouseMove(ToScreen(Vector2(event.motion.x, event.motion.y), mapping)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The click's own position goes in before the button, so the press lands where it was
            // made even if no motion event came first.
            Feed::MouseMove(ToScreen(Vector2(event.button.x, event.button.y), mapping));
            Feed::Key(MouseKeyOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: Feed::Wheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Finger positions are shares of the window from 0 to 1, so they are scaled to window
            // units first: (0.5, 0.5) in an 800 by 600 window is (400, 300).
            Feed::Touch(event.tfinger.fingerId,
                        ToScreen(Vector2(event.tfinger.x, event.tfinger.y) * mapping.windowSize, mapping),
                        event.type != SDL_FINGERUP);
            break;
        // `which` is a device index when a pad is added but an instance id when it is removed, so
        // only the removal goes through SlotOf.
        case SDL_CONTROLLERDEVICEADDED: OpenPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: ClosePad(SlotOf(event.cdevice.which)); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: FeedPadButton(event.cbutton); break;
        case SDL_CONTROLLERAXISMOTION: FeedPadAxis(event.caxis); break;
        case SDL_WINDOWEVENT:
            // Releases made while another window has the focus may not arrive here, and a held key
            // would then stay down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Feed::ReleaseKeysAndPointers();
            break;
        default: break;
    }
}

void CloseSdlFeed() {
    // The controllers must be closed while the subsystem that owns them is still running.
    for (int slot = 0; slot < MaxPads; ++slot) ClosePad(slot);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace Devices
