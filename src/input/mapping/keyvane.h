/// The key-mapping layer, through which every human input is read by name: "P1Button3", "P2KeyboardHorizontal".
///
/// An input has a primary and a secondary binding, each a key with an optional modifier or an axis direction such as
/// "Joy1 Axis 3-". An axis is the difference of two inputs. The touch, console and pad tables (input/tables) answer
/// under the same names and are asked first. Nothing throws: a failure is a log line and a neutral result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/event.h"
#include "platform/devices/key_code.h"

namespace Keyvane {

inline constexpr int MAX_INPUTS = 250;
/// The slots of an input: its name, for `GetText`, and its two bindings.
inline constexpr int NameSlot = 0, PrimarySlot = 1, SecondarySlot = 2;
/// As an input's own sensitivity, gravity or dead zone: the global value applies.
inline constexpr float UseGlobal = -99;
/// As the positive input of an axis that has only one.
inline constexpr std::string_view NoInput = "-1";

/// How fast a smoothed value rises and falls, in units per second.
inline float sensitivity = 3;
inline float gravity = 3;
inline float deadzone = 0.001f;
inline bool usePlayerPrefs = true;
/// True while a scan waits for a key. Clearing it abandons the scan.
inline bool scanning = false;
/// Raised when a scan or a reset has changed bindings.
inline Event<> OnKeyChanged;

/// Creates the layer's host object, which reads the stored bindings when it starts. Defining an input does so too.
void Init();
/// Takes one step's reading of the devices. Call it once before the controllers read.
void DoUpdate();

bool allowDuplicates();
void SetAllowDuplicates(bool allow);

// Definitions

/// Does nothing when the name is defined already. An empty or "None" modifier means none.
void SetKey(const std::string& name, const std::string& primary, const std::string& secondary = "None",
            const std::string& primaryModifier = {}, const std::string& secondaryModifier = {});
/// Defines or redefines an axis over inputs that are defined.
void SetAxis(const std::string& name, std::string_view negative, std::string_view positive = NoInput,
             float axisSensitivity = sensitivity, float axisGravity = gravity, float axisDeadzone = deadzone);
bool IsKeyDefined(std::string_view name);
bool IsAxisDefined(std::string_view name);
/// The number of inputs. Their positions count from 0 in the order of definition.
int length();
/// -1 for a name that is not defined.
int PositionOf(std::string_view name);

// Readings of the current step

bool GetKey(std::string_view name);
/// The edges know the layer's own bindings only, not the device tables.
bool GetKeyDown(std::string_view name);
bool GetKeyUp(std::string_view name);
inline bool GetButton(std::string_view name) { return GetKey(name); }
inline bool GetButtonDown(std::string_view name) { return GetKeyDown(name); }
inline bool GetButtonUp(std::string_view name) { return GetKeyUp(name); }
float GetAxis(std::string_view name);
float GetAxisRaw(std::string_view name);
bool anyKey();
bool anyKeyDown();

/// The input's name or one of its bindings as shown to the player; ". . ." while that slot is being scanned.
std::string GetText(int position, int slot = PrimarySlot);
std::string GetText(std::string_view name, int slot = PrimarySlot);

// Settings of an axis

bool AxisInverted(std::string_view name);
bool AxisInverted(std::string_view name, bool inverted);
void SetAxisSensitivity(std::string_view name, float value);
void SetAxisGravity(std::string_view name, float value);
void SetAxisDeadzone(std::string_view name, float value);
/// -1 for an axis that is not defined.
float GetAxisSensitivity(std::string_view name);
float GetAxisGravity(std::string_view name);
float GetAxisDeadzone(std::string_view name);
/// Takes the present position of every pad axis as its resting position.
void Calibrate();

// Rebinding

void AddModifier(KeyCode key);
void AddModifier(std::string_view keyName);
void RemoveModifier(KeyCode key);
void RemoveModifier(std::string_view keyName);
/// No scan binds these.
void ForbidKey(KeyCode key);
void ForbidKey(std::string_view keyName);
void ForbidAxis(const std::string& direction);

/// What a scan may bind. One that is left out stays as it was in the last scan.
struct ScanPermissions {
    std::optional<bool> mouseAxes{}, mouseButtons{}, joystickAxes{}, joystickButtons{}, keyboard{};
};

/// Binds the next key or movement. Keys go to the primary slot and joystick controls to the secondary one, whichever
/// was asked for. What the same player uses elsewhere is swapped; what the other player uses is refused.
void ChangeKey(int position, int slot = PrimarySlot, const ScanPermissions& permissions = {});
void ChangeKey(std::string_view name, int slot = PrimarySlot, const ScanPermissions& permissions = {});
/// Sets and stores both bindings, without modifiers.
void CustomSetKey(int position, const std::string& name, const std::string& primary, const std::string& secondary);
void ResetInputs();
/// Resets the inputs and axes whose names contain the text.
void ResetInputsByContains(std::string_view text);
/// Swaps the two players' joystick bindings and defaults, until the next call or the end of the run.
void DoExchangePlayerJoyStick();
/// The same for the defaults alone.
void DoExchangePlayerJoyStickDeaultSetting();
/// Deletes all of the layer's stored records.
void Clear();

}  // namespace Keyvane
