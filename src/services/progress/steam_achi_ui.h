/// A debug panel over the store's statistics and achievements.
#pragma once

#include "platform/ui/text.h"
#include "platform/ui/widgets/input_field.h"

class SteamAchiUI : public Component {
public:
    Handle<SceneObject> AchiUI;
    Handle<Text> DebugInfo;
    int achiIndex = 0;
    /// The value for SetStats.
    Handle<InputField> UnluckInput;
    Handle<InputField> ClearAchiInput;
    /// The statistic's name.
    Handle<InputField> StatsInput;
    KORDO_FIELDS(AchiUI, DebugInfo, achiIndex, UnluckInput, ClearAchiInput, StatsInput)

    void ShowDebugUI() { Show(true); }
    void CloseDebugUI() { Show(false); }
    void UnluckAchi();
    void ClearAchi();
    void AddStats();
    void SetStats();
    void GetStats();
    void ResetStats();

    void OnStart() override;

private:
    void Show(bool visible);
};
