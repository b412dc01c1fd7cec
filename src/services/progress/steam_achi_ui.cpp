/*
 * Connects a panel's input fields and operations to SteamAchi. OnStart calls Init, and GetStats
 * has to run for a statistic's name before AddStats or SetStats can change it, since SteamAchi
 * refuses names that it has not read.
 */
#include "services/progress/steam_achi_ui.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "services/progress/steam_achi.h"

namespace {

bool IsThere(const Tracked* reference, std::string_view name) {
    // Warns once, so that repeated use of a panel with a missing reference does not fill the log.
    if (!reference) Log::WarningOnce("The achievement panel has no {}.", name);
    return reference != nullptr;
}

}  // namespace

void SteamAchiUI::OnStart() { SteamAchi::Instance().Init(); }

void SteamAchiUI::Show(bool visible) {
    if (IsThere(AchiUI, "AchiUI")) AchiUI->SetActive(visible);
}

void SteamAchiUI::UnluckAchi() { SteamAchi::Instance().UnlockAchi(achiIndex); }
void SteamAchiUI::ClearAchi() { SteamAchi::Instance().ClearAchi(achiIndex); }
void SteamAchiUI::ResetStats() { SteamAchi::Instance().ReStats(); }

void SteamAchiUI::AddStats() {
    if (IsThere(StatsInput, "StatsInput")) SteamAchi::Instance().SaveStats(StatsInput->Value());
}

void SteamAchiUI::SetStats() {
    if (!IsThere(StatsInput, "StatsInput") || !IsThere(UnluckInput, "UnluckInput")) return;
    // Spaces around the number are accepted, so " 12 " gives 12. Text that is no integer ends in
    // the warning and leaves the statistic as it was.
    const std::optional<int> value = ParseInt(Trim(UnluckInput->Value()));
    if (!value) return Log::Warning("\"{}\" is no number.", UnluckInput->Value());
    SteamAchi::Instance().SaveStats(StatsInput->Value(), *value);
}

void SteamAchiUI::GetStats() {
    if (!IsThere(StatsInput, "StatsInput") || !IsThere(DebugInfo, "DebugInfo")) return;
    const std::string& name = StatsInput->Value();
    DebugInfo->text = fmt::format("DebugInfo : \n\t\t\t\t\t\t{}: {}", name, SteamAchi::Instance().GetStats(name));
}
