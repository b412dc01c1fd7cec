/// How device activity enters the game: from the window's events, from the on-screen controls, or
/// from a script that stands in for a player.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/devices/key_code.h"
#include "platform/devices/pad.h"
#include "platform/math/vector.h"

namespace Devices::Feed {

/// A key or mouse button. Pressing a held key again counts as the keyboard's repeat.
void Key(KeyCode key, bool down);
void Text(std::string_view utf8);

void MouseMove(Vector2 position);
void Wheel(float notches);
/// A finger lands or moves (`down`), or lifts.
void Touch(std::int64_t id, Vector2 position, bool down);

/// Returns the pad's slot, the lowest free one, or -1 when all are taken.
int ConnectPad(PadInfo pad);
/// Releases whatever the pad held.
void DisconnectPad(int slot);
void PadButton(int slot, ::PadButton button, bool down);
/// A trigger pulled past half way also holds its button.
void PadAxis(int slot, ::PadAxis axis, float value);

void VirtualButton(std::string_view name, bool down);
void VirtualAxis(std::string_view name, float value);

/// Lifts every key, mouse button and finger, as when the window loses the focus.
void ReleaseKeysAndPointers();

}  // namespace Devices::Feed
