/// What the keyboard, mouse, touch screen and pads are doing.
///
/// Drawn frames and input steps run at unrelated rates, so each has a view of its own. A view takes
/// at most one change of a button at a time and queues the rest: a press and release that fall
/// between two steps read as held in the next step and released in the one after.
/// Positions are screen pixels from the bottom-left corner.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/event.h"
#include "platform/devices/key_code.h"
#include "platform/devices/pad.h"
#include "platform/math/vector.h"

namespace Devices {

inline constexpr int MaxVirtualButtons = 16;

/// The buttons as one frame or one step sees them.
class DeviceState {
public:
    bool Key(KeyCode key) const { return held[SwitchOf(key)]; }
    bool KeyDown(KeyCode key) const { return WentDown(SwitchOf(key)); }
    bool KeyUp(KeyCode key) const { return !held[SwitchOf(key)] && before[SwitchOf(key)]; }

    bool Pad(int slot, PadButton button) const { return held[SwitchOf(slot, button)]; }
    bool PadDown(int slot, PadButton button) const { return WentDown(SwitchOf(slot, button)); }

    /// Any key, mouse button, pad button or finger.
    bool AnyKey() const { return held.any(); }
    bool AnyKeyDown() const { return (held & ~before).any(); }

    /// Movement since the previous frame or step; the wheel counts notches, up positive.
    Vector2 MouseDelta() const { return mouseDelta; }
    float Wheel() const { return wheel; }

private:
    friend struct Hub;

    static constexpr int FirstPadSwitch = KeyCodeCount;
    static constexpr int FirstVirtualSwitch = FirstPadSwitch + MaxPads * PadButtonCount;
    static constexpr int SwitchCount = FirstVirtualSwitch + MaxVirtualButtons;

    static int SwitchOf(KeyCode key) { return static_cast<int>(key); }
    static int SwitchOf(int slot, PadButton button) {
        return FirstPadSwitch + slot * PadButtonCount + static_cast<int>(button);
    }
    bool WentDown(int index) const { return held[index] && !before[index]; }
    void QueueChange(int index);
    void Latch();

    std::bitset<SwitchCount> held, before;
    std::array<std::uint8_t, SwitchCount> queuedChanges{};
    bool hasQueuedChanges = false;
    Vector2 mouseDelta{0, 0}, queuedMouseDelta{0, 0};
    float wheel = 0, queuedWheel = 0;
};

struct Touch {
    std::int64_t id = 0;
    Vector2 position{0, 0};
    /// True in the first frame of the touch.
    bool began = true;
};

/// Hooks the devices into the main loop. Call it after whatever feeds them has hooked in, so that a frame sees the
/// events pumped at its beginning.
void Install();

/// Advances the frame view.
void BeginFrame();
/// Advances the step view. The key-mapping layer calls it once for each reading, which goes on during a pause.
void BeginStep();
/// Forgets the presses that queued up while nobody was stepping.
void DropStepBacklog();

/// While something stands in front of the game, the step view, the pads' axes and the on-screen controls are at rest.
/// The frame view goes on, for whatever is in front.
void SetStepMuted(bool muted);
bool IsStepMuted();

const DeviceState& Frame();
const DeviceState& Step();

/// The first finger on the screen also moves the mouse and holds `Mouse0`.
Vector2 MousePosition();
/// The fingers on the screen in this frame. In the touch profile the held mouse counts as one.
std::span<const Touch> Touches();
bool MultiTouchEnabled();

/// The UTF-8 text typed since the previous frame.
const std::string& TypedText();
/// The end of TypedText() that came after the first keyboard key that went down in the view, and after the character
/// that this key typed itself. All of it when no key went down there. A text field that a key has just chosen takes
/// this, so that the choosing key is not typed into it and nothing typed after it is lost.
std::string_view TextTypedAfterPress(const DeviceState& view);
/// Like `Frame().KeyDown`, but repeating while the key is held, for editing text.
bool KeyTyped(KeyCode key);

/// Null for an empty slot.
const PadInfo* ConnectedPad(int slot);
/// Without a dead zone; 0 for an empty slot.
float ReadPadAxis(int slot, PadAxis axis);
/// -1, 0 or 1 on each axis, from the direction pad or else the left stick; up is positive.
Vector2 PadDirection(const DeviceState& view, int slot);

inline Event<const PadInfo&> OnPadConnected;
inline Event<const PadInfo&> OnPadDisconnected;

/// The on-screen controls, as the current step sees them. Unknown names are at rest.
bool VirtualButton(std::string_view name);
float VirtualAxis(std::string_view name);

}  // namespace Devices
