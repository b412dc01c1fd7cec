/// What the computer opponent sees of the two fighters.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

class CharacterInfo;
class ControlsScript;
class MoveInfo;

class Measurements {
public:
    using Values = std::vector<std::pair<std::string_view, float>>;

    /// Every input of the inference system, by name. Speeds are over the `elapsed` seconds since the last call.
    Values Take(const ControlsScript& self, const ControlsScript& opponent, float elapsed);

private:
    std::optional<float> previousPositionSelf;
    std::optional<float> previousPositionOpponent;
};

/// As shares of the user's whole gauge and of the victim's whole life.
float GaugeShare(const MoveInfo& move, const CharacterInfo& user);
float DamageShare(const MoveInfo& move, const CharacterInfo& victim);
bool IsJumping(const ControlsScript& fighter);
