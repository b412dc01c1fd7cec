/*
 * Keeps the options as numbers in PlayerPrefsMgr and applies them to the display and the quality
 * level. The Set functions only store; for resolution, quality and VSync the matching Handle
 * function must follow, which reads the stored value back. One resolution index serves both screen
 * modes although their size tables differ in length, so FittingIndex caps it before it picks a
 * size.
 */
#include "foundation/option_helper.h"

#include <span>

#include "foundation/player_prefs_mgr.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/graph/state_graph.h"
#include "platform/render/display.h"
#include "platform/scene/scene_object.h"

namespace OptionHelper {
namespace {

/// How many of the sizes, smallest first, the monitor can show; the smallest always counts.
int FittingCount(std::span<const int> widths, std::span<const int> heights) {
    // The smallest size is counted without asking the monitor, so the result is at least 1 and
    // count - 1 is a valid index. The search stops at the first size that does not fit: if 1600 by
    // 900 fits and 1920 by 1080 does not, full screen gives 3.
    int count = 1;
    while (count < Count(widths) && Display::Fits(widths[count], heights[count])) ++count;
    return count;
}

std::vector<std::string> ResolutionNames(std::span<const int> widths, std::span<const int> heights) {
    std::vector<std::string> names;
    const int count = FittingCount(widths, heights);
    names.reserve(count);
    for (int i = 0; i < count; ++i) names.push_back(fmt::format("{}X{}", widths[i], heights[i]));
    return names;
}

}  // namespace

int FittingIndex(bool fullScreen) {
    const int count = fullScreen ? FittingCount(ResolutionInfo::FullScreenWidth, ResolutionInfo::FullScreenHight)
                                 : FittingCount(ResolutionInfo::WindowWidth, ResolutionInfo::WindowHight);
    // The stored index can lie beyond the window table: a stored 3, with all three window sizes
    // fitting, gives min(3, 2) = 2, which is 1600 by 900.
    return std::min(GetResolutionValueIndex(), count - 1);
}

int GetResolutionValueIndex() {
    return PlayerPrefsMgr::GetIndex(ResolutionInfo::ResolutionValueKey, Count(ResolutionInfo::FullScreenWidth),
                                    ResolutionInfo::DefaultIndex);
}
bool IsFullScreen() { return PlayerPrefsMgr::GetInt(ResolutionInfo::IsFullScreenValueKey, 1) > 0; }
int GetQualityValueIndex() {
    return PlayerPrefsMgr::GetIndex(QualityInfo::QualityValueKey, Count(Quality::Names()), QualityInfo::DefaultIndex);
}
int GetLanuageValueIndex() {
    return PlayerPrefsMgr::GetIndex(LanuageInfo::LanuageIndexKey, Count(LanuageInfo::LanuageName),
                                    LanuageInfo::DefaultIndex);
}
bool IsUseVSync() { return PlayerPrefsMgr::GetInt(ResolutionInfo::IsUseVSync, 0) > 0; }

// The index is stored unchecked; GetResolutionValueIndex brings it into range on reading.
void SetResolutionValue(int index) { PlayerPrefsMgr::SetInt(ResolutionInfo::ResolutionValueKey, index); }
void SetIsFullScreenValue(bool flag) { PlayerPrefsMgr::SetInt(ResolutionInfo::IsFullScreenValueKey, flag ? 1 : 0); }
void SetQualityValue(int index) { PlayerPrefsMgr::SetInt(QualityInfo::QualityValueKey, index); }
void SetLanuageValue(int index) { PlayerPrefsMgr::SetInt(LanuageInfo::LanuageIndexKey, index); }
void SetIsUseVSync(bool flag) { PlayerPrefsMgr::SetInt(ResolutionInfo::IsUseVSync, flag ? 1 : 0); }

std::vector<std::string> GetAllFullScreenResolution() {
    return ResolutionNames(ResolutionInfo::FullScreenWidth, ResolutionInfo::FullScreenHight);
}
std::vector<std::string> GetAllWindowResolution() {
    return ResolutionNames(ResolutionInfo::WindowWidth, ResolutionInfo::WindowHight);
}

OutputData GetDefaultOptionData() {
    OutputData data;
    data.FullScreen = GetAllFullScreenResolution();
    data.Window = GetAllWindowResolution();
    data.QuilityName = Quality::Names();
    data.LanguageName.assign(LanuageInfo::LanuageName.begin(), LanuageInfo::LanuageName.end());
    data.IsFullScreen = true;
    // This is the largest size that fits, not ResolutionInfo::DefaultIndex: the list holds just
    // the sizes counted by FittingCount, so with three of them the index is 2.
    data.ResolutionIndex = Count(data.FullScreen) - 1;
    data.QuilityIndex = QualityInfo::DefaultIndex;
    data.MusicValue = AudioInfo::DefaultMusicValue;
    data.SoundValue = AudioInfo::DefaultSoundValue;
    data.LanuageIndex = LanuageInfo::DefaultIndex;
    return data;
}

void HandleResolution() {
    const int index = FittingIndex(IsFullScreen());
    if (IsFullScreen()) {
        Display::SetResolution(ResolutionInfo::FullScreenWidth[index], ResolutionInfo::FullScreenHight[index], true);
        return;
    }
    Display::SetResolution(ResolutionInfo::WindowWidth[index], ResolutionInfo::WindowHight[index], false);
}

void HandleQuality() { Quality::SetLevel(GetQualityValueIndex()); }
void HandleVSync() { Display::SetVSync(IsUseVSync()); }

void DefaultResolutionScreen() {
    SetIsFullScreenValue(true);
    // This names the last size of the full-screen table whether it fits or not; HandleResolution
    // steps down to one that the monitor can show.
    SetResolutionValue(ResolutionInfo::DefaultIndex);
}

void DefaultQuality() { SetQualityValue(QualityInfo::DefaultIndex); }

void SetMouseEnable(bool mouseEnable) {
    const SceneObject* manager = SceneObject::Find("KordoController");
    StateGraph* graph = manager ? manager->Get<StateGraph>() : nullptr;
    // The flag is set before the event goes out, so a reaction to the event meets the new value.
    // When SetFlag gives false, no event is sent.
    if (graph && graph->SetFlag("MouseEnable", mouseEnable)) graph->SendEvent("ToRe");
}

}  // namespace OptionHelper
