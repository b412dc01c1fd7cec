/// The controller package: each player's pad as a list of numbered actions that mean the same on
/// every make of pad. Player n holds the pad in slot n. Readings are those of the current step.
#pragma once

#include <optional>
#include <string>

namespace ControllerPackage {

/// Stored button maps hold these numbers.
enum ActionId {
    // clang-format off
    East, North, South, West, Horizontal, Vertical, LeftShoulder, RightShoulder, Back, Start,
    RightHorizontal, RightVertical, LeftStickClick, RightStickClick, Up, Down, Right, Left,
    LeftTrigger, RightTrigger,
    // clang-format on
};
inline constexpr int ActionCount = 20;
inline constexpr int PlayerCount = 2;

bool IsReady();
void SetReady(bool ready);

class Player {
public:
    explicit Player(int slot) : slot(slot) {}

    /// 0 or 1 for a button, -1 to 1 for a stick, with right and up positive.
    float GetAxis(int action) const;
    /// Never true for a stick.
    bool GetButtonDown(int action) const;

    int JoystickCount() const;
    /// Empty without a pad. The name of a pad of that family contains "XInput".
    std::string JoystickName() const;

private:
    int slot;
};

std::optional<Player> GetPlayer(int index);

/// 0 near the centre. The zone is wide so that a stick held sideways neither jumps nor crouches.
float ApplyDeadZone(float value);

}  // namespace ControllerPackage
