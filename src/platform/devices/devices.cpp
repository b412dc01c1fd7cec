/*
 * Collects what the Feed functions report in one hub and serves it as two views, one for drawn
 * frames and one for input steps. A button change enters the live state at once and a queue in
 * each view; BeginFrame and BeginStep then let their view take up at most one change per button.
 * Text, typed keys and touches follow the frame, while pad axes and the mouse position are read
 * live.
 */
#include "platform/devices/devices.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/devices/feed.h"
#include "platform/devices/profile.h"
#include "platform/devices/raw_joystick.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/time.h"

namespace Devices {
namespace {

/// A stalled view replays no more than this many changes of one button.
constexpr int MaxQueuedChanges = 4;
/// Presses that no step has read for this long, in seconds, were not meant for the players.
constexpr float StepPatience = 1;
constexpr float TriggerThreshold = 0.5f;
constexpr float StickThreshold = 0.5f;
constexpr std::int64_t MouseFinger = -1;

struct PadSlot {
    PadInfo info;
    std::array<float, PadAxisCount> axes{};
};

struct Finger {
    Touch touch;
    bool lifted = false;
};

}  // namespace

/// The live state of all devices, and the two views that trail it.
struct Hub {
    // What the feeds last reported, ahead of both views. A view's held bit equals this one while
    // its queued count for that switch is even and differs while it is odd; code that touches the
    // queues has to keep that.
    std::bitset<DeviceState::SwitchCount> live;
    DeviceState frame, step;
    float secondsSinceStep = 0;
    bool stepMuted = false;

    Vector2 mousePosition{0, 0};
    std::vector<Finger> fingers;
    std::optional<std::int64_t> fingerOnMouse;
    std::vector<Touch> touches;

    std::string text, queuedText;
    std::bitset<KeyCodeCount> typed, queuedTyped;
    /// Every key that went down or repeated, in order, with the length of the text typed before it.
    std::vector<std::pair<KeyCode, std::size_t>> presses, queuedPresses;

    std::array<std::optional<PadSlot>, MaxPads> pads;
    std::vector<std::string> virtualButtons;
    std::map<std::string, float, std::less<>> virtualAxes;

    // A repeated report of the same state stops here, because queueing it would flip the views
    // away from the device.
    void Set(int index, bool down) {
        if (live[index] == down) return;
        live[index] = down;
        frame.QueueChange(index);
        step.QueueChange(index);
    }
    void Set(KeyCode key, bool down) { Set(DeviceState::SwitchOf(key), down); }
    void Set(int slot, PadButton button, bool down) { Set(DeviceState::SwitchOf(slot, button), down); }
    bool IsLive(KeyCode key) const { return live[DeviceState::SwitchOf(key)]; }

    void Move(Vector2 mouseDelta, float wheel) {
        for (DeviceState* view : {&frame, &step}) {
            view->queuedMouseDelta += mouseDelta;
            view->queuedWheel += wheel;
        }
    }

    // A lifted entry no longer matches its id, so a finger that lifts and lands again before the
    // next frame gets a second entry. Lifting an unknown finger does nothing.
    void MoveFinger(std::int64_t id, Vector2 position, bool down) {
        const auto finger = std::find_if(fingers.begin(), fingers.end(),
                                         [id](const Finger& f) { return f.touch.id == id && !f.lifted; });
        if (finger != fingers.end()) {
            finger->touch.position = position;
            finger->lifted = !down;
        } else if (down) {
            fingers.push_back({{id, position}});
        }
    }

    /// A finger is shown for at least one frame, however briefly it touched.
    void LatchFingers() {
        // A tap that landed and lifted since the last frame still has its began flag and survives
        // this pass; it is published once and erased at the next.
        std::erase_if(fingers, [](const Finger& f) { return f.lifted && !f.touch.began; });
        touches.clear();
        for (Finger& finger : fingers) {
            touches.push_back(finger.touch);
            finger.touch.began = false;
        }
    }

    void LatchFrame() {
        frame.Latch();
        LatchFingers();
        text = std::exchange(queuedText, {});
        typed = std::exchange(queuedTyped, {});
        presses = std::exchange(queuedPresses, {});
    }
    void LatchStep() {
        step.Latch();
        secondsSinceStep = 0;
    }

    void DropStepBacklog() {
        step = {};
        // With both equal, a button that is still down reads as held but not as newly pressed.
        step.held = step.before = live;
    }

    std::optional<int> VirtualSwitch(std::string_view name) const {
        const auto found = std::find(virtualButtons.begin(), virtualButtons.end(), name);
        if (found == virtualButtons.end()) return std::nullopt;
        return DeviceState::FirstVirtualSwitch + static_cast<int>(found - virtualButtons.begin());
    }
    bool StepHolds(int index) const { return !stepMuted && step.held[index]; }

    PadSlot* Pad(int slot) { return slot >= 0 && slot < MaxPads && pads[slot] ? &*pads[slot] : nullptr; }
};

namespace {
Hub hub;

void FollowMouseWithFinger() {
    if (MultiTouchEnabled()) hub.MoveFinger(MouseFinger, hub.mousePosition, hub.IsLive(KeyCode::Mouse0));
}

void SetRawJoystickButton(int slot, int button, bool down) {
    // Slots count from 0 and joysticks from 1. Joystick 0 holds a button while any joystick does,
    // so it is worked out afresh from all of them: a release on one pad must not end a hold on
    // another.
    hub.Set(JoystickButton(slot + 1, button), down);
    bool heldOnAny = false;
    for (int joystick = 1; joystick <= MaxPads; ++joystick) heldOnAny |= hub.IsLive(JoystickButton(joystick, button));
    hub.Set(JoystickButton(0, button), heldOnAny);
}

float LiveAxis(int slot, PadAxis axis) {
    const PadSlot* pad = hub.Pad(slot);
    return pad ? pad->axes[static_cast<int>(axis)] : 0.0f;
}

/// A key of the keyboard other than those that only change what the others type.
bool IsKeyThatActs(KeyCode key) {
    const bool isModifier = key >= KeyCode::LeftShift && key <= KeyCode::CapsLock;
    return key != KeyCode::None && key < KeyCode::Mouse0 && !isModifier;
}

// The buttons override the stick, even when both are held and cancel out to 0. Otherwise a stick
// at 0.5 gives 1 and one at -0.49 gives 0.
float Direction(bool negative, bool positive, float stick) {
    if (negative || positive) return static_cast<float>(positive) - static_cast<float>(negative);
    return std::abs(stick) < StickThreshold ? 0.0f : std::copysign(1.0f, stick);
}

}  // namespace

// With four changes queued, a fifth counts to five and drops back to three, so odd stays odd.
void DeviceState::QueueChange(int index) {
    // Dropping a whole press and release keeps the view ending where the device is.
    if (++queuedChanges[index] > MaxQueuedChanges) queuedChanges[index] -= 2;
    hasQueuedChanges = true;
}

// Flips each switch once at most and leaves the rest for later calls. A press and release queued
// together count 2: the first call makes the button held, the second released.
void DeviceState::Latch() {
    before = held;
    mouseDelta = std::exchange(queuedMouseDelta, Vector2(0, 0));
    wheel = std::exchange(queuedWheel, 0.0f);
    // The lines above must run even when nothing is queued, or a press would go on reading as new
    // and the mouse movement would repeat.
    if (!std::exchange(hasQueuedChanges, false)) return;
    for (int index = 0; index < SwitchCount; ++index) {
        if (queuedChanges[index] == 0) continue;
        held.flip(index);
        if (--queuedChanges[index] > 0) hasQueuedChanges = true;
    }
}

void Install() {
    MainLoop::OnFrameBegin.Subscribe(BeginFrame);
    MainLoop::OnFrameEnd.Subscribe([] {
        // Only LatchStep resets this, so once the limit is passed the backlog is dropped at the
        // end of each frame until a step comes.
        hub.secondsSinceStep += Time::RealDelta();
        if (hub.secondsSinceStep > StepPatience) DropStepBacklog();
    });
}

void BeginFrame() { hub.LatchFrame(); }
void BeginStep() { hub.LatchStep(); }
void DropStepBacklog() { hub.DropStepBacklog(); }

void SetStepMuted(bool muted) {
    // Only the change from muted to unmuted drops the backlog, which keeps presses made in the
    // meantime from reaching the game.
    if (std::exchange(hub.stepMuted, muted) && !muted) hub.DropStepBacklog();
}
bool IsStepMuted() { return hub.stepMuted; }

const DeviceState& Frame() { return hub.frame; }
const DeviceState& Step() {
    static const DeviceState atRest;
    return hub.stepMuted ? atRest : hub.step;
}

Vector2 MousePosition() { return hub.mousePosition; }
std::span<const Touch> Touches() { return hub.touches; }
bool MultiTouchEnabled() { return CurrentProfile() == Profile::Touch; }

const std::string& TypedText() { return hub.text; }

// With the text "ab", A pressed at length 0 and B at 1, a view in which A went down gets "b", and
// one in which only B did gets nothing. The result points into the frame's text and lasts until
// the next BeginFrame.
std::string_view TextTypedAfterPress(const DeviceState& view) {
    const auto& presses = hub.presses;
    const auto press = std::find_if(presses.begin(), presses.end(),
                                    [&view](const auto& p) { return IsKeyThatActs(p.first) && view.KeyDown(p.first); });
    if (press == presses.end()) return hub.text;
    const auto next = std::next(press);
    return std::string_view(hub.text).substr(next == presses.end() ? hub.text.size() : next->second);
}
bool KeyTyped(KeyCode key) { return hub.typed[static_cast<int>(key)]; }

const PadInfo* ConnectedPad(int slot) {
    const PadSlot* pad = hub.Pad(slot);
    return pad ? &pad->info : nullptr;
}

float ReadPadAxis(int slot, PadAxis axis) { return hub.stepMuted ? 0.0f : LiveAxis(slot, axis); }

Vector2 PadDirection(const DeviceState& view, int slot) {
    const auto held = [&](PadButton button) { return view.Pad(slot, button); };
    // The view is recognised by its address, so pass the reference from Frame(); a copy would be
    // treated as the step and lose the stick while muted.
    const auto stick = &view == &hub.frame ? LiveAxis : ReadPadAxis;
    return {Direction(held(PadButton::DpadLeft), held(PadButton::DpadRight), stick(slot, PadAxis::LeftX)),
            Direction(held(PadButton::DpadDown), held(PadButton::DpadUp), stick(slot, PadAxis::LeftY))};
}

bool VirtualButton(std::string_view name) {
    const std::optional<int> index = hub.VirtualSwitch(name);
    return index && hub.StepHolds(*index);
}

float VirtualAxis(std::string_view name) {
    const auto found = hub.virtualAxes.find(name);
    return hub.stepMuted || found == hub.virtualAxes.end() ? 0.0f : found->second;
}

void Feed::Key(KeyCode key, bool down) {
    if (key == KeyCode::None || static_cast<int>(key) >= KeyCodeCount) return;
    hub.Set(key, down);
    // A repeat gets here although Set ignored it, and that is how KeyTyped repeats.
    if (down) {
        hub.queuedTyped.set(static_cast<int>(key));
        hub.queuedPresses.emplace_back(key, hub.queuedText.size());
    }
    if (key == KeyCode::Mouse0) FollowMouseWithFinger();
}

void Feed::Text(std::string_view utf8) { hub.queuedText += utf8; }

void Feed::MouseMove(Vector2 position) {
    hub.Move(position - hub.mousePosition, 0);
    hub.mousePosition = position;
    FollowMouseWithFinger();
}

void Feed::Wheel(float notches) { hub.Move(Vector2(0, 0), notches); }

// The first finger to report takes the mouse and keeps it until it lifts. As a move also counts as
// down, another finger still on the screen can then take over with its next move.
void Feed::Touch(std::int64_t id, Vector2 position, bool down) {
    hub.MoveFinger(id, position, down);
    if (down && !hub.fingerOnMouse) hub.fingerOnMouse = id;
    if (hub.fingerOnMouse != id) return;
    hub.mousePosition = position;
    hub.Set(KeyCode::Mouse0, down);
    if (!down) hub.fingerOnMouse.reset();
}

int Feed::ConnectPad(PadInfo pad) {
    for (int slot = 0; slot < MaxPads; ++slot) {
        if (hub.pads[slot]) continue;
        // Filled before the event is raised, so a handler already finds the pad through
        // ConnectedPad.
        hub.pads[slot] = PadSlot{pad};
        OnPadConnected.Raise(pad);
        return slot;
    }
    return -1;
}

void Feed::DisconnectPad(int slot) {
    if (!hub.Pad(slot)) return;
    // The releases come first because PadButton ignores an empty slot and needs the pad's family
    // for the raw button number.
    for (int button = 0; button < PadButtonCount; ++button) PadButton(slot, static_cast<::PadButton>(button), false);
    const PadInfo pad = hub.pads[slot]->info;
    hub.pads[slot].reset();
    OnPadDisconnected.Raise(pad);
}

void Feed::PadButton(int slot, ::PadButton button, bool down) {
    const PadSlot* pad = hub.Pad(slot);
    if (!pad) return;
    hub.Set(slot, button, down);
    if (const std::optional<int> raw = RawButtonNumber(pad->info.family, button))
        SetRawJoystickButton(slot, *raw, down);
}

void Feed::PadAxis(int slot, ::PadAxis axis, float value) {
    PadSlot* pad = hub.Pad(slot);
    if (!pad) return;
    pad->axes[static_cast<int>(axis)] = std::clamp(value, -1.0f, 1.0f);
    if (axis == ::PadAxis::LeftTrigger) PadButton(slot, ::PadButton::LeftTrigger, value > TriggerThreshold);
    if (axis == ::PadAxis::RightTrigger) PadButton(slot, ::PadButton::RightTrigger, value > TriggerThreshold);
}

// A name gets its switch when it is first fed. Once MaxVirtualButtons names are taken, new ones
// are ignored.
void Feed::VirtualButton(std::string_view name, bool down) {
    if (!hub.VirtualSwitch(name) && std::ssize(hub.virtualButtons) < MaxVirtualButtons) {
        hub.virtualButtons.emplace_back(name);
    }
    if (const std::optional<int> index = hub.VirtualSwitch(name)) hub.Set(*index, down);
}

void Feed::VirtualAxis(std::string_view name, float value) { hub.virtualAxes[std::string(name)] = value; }

void Feed::ReleaseKeysAndPointers() {
    // Stops at the first joystick code, so pads keep what they hold. Fingers are only marked as
    // lifted here; LatchFingers removes them.
    for (KeyCode key = KeyCode::None; !IsJoystickButton(key); key = key + 1) hub.Set(key, false);
    for (Finger& finger : hub.fingers) finger.lifted = true;
    hub.fingerOnMouse.reset();
}

}  // namespace Devices
