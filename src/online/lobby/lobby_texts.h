/// The lobby's tables of choices. The lobby replaces the words among them with their translations when it shows.
#pragma once

#include <array>
#include <string>

class KordoScreen;

namespace LobbyTexts {

/// Entry 0 of these three stands for no restriction.
inline std::array<std::string, 5> AreaShowStr = {"不限", "Asia", "Europe", "US", "Other"};
inline std::array<std::string, 6> QualityShowStr = {"不限", "1-5", "2-5", "3-5", "4-5", "5"};
inline std::array<std::string, 3> StateShowStr = {"不限", "公開", "私人"};
/// Entry 0 of these three is never offered.
inline const std::array<std::string, 4> RoundShowStr = {"", "1", "3", "5"};
inline const std::array<std::string, 3> TimeShowStr = {"", "60", "99"};
inline const std::array<std::string, 5> RuleShowStr = {"", "1", "2", "3", "5"};

inline std::array<std::string, 2> WaitShowStr = {"Waiting", "Ready"};
inline std::string PasswordShowStr = "None";
inline std::array<std::string, 6> RegionServerStr = {"Asia", "Japan", "US West", " US East", "South America", "Europe"};
inline constexpr const char* Str_Infinity = "∞";

/// Takes the screen's language strings into these tables and into NetworkMsg.
void Translate(const KordoScreen& screen);
/// "First to" that many wins.
std::string RuleText(const std::string& wins);

}  // namespace LobbyTexts
