/// The player's display, audio and language options: reading, storing and applying them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ResolutionInfo {
inline constexpr std::array FullScreenWidth{1280, 1360, 1600, 1920};
inline constexpr std::array FullScreenHight{720, 768, 900, 1080};
inline constexpr std::array WindowWidth{1280, 1360, 1600};
inline constexpr std::array WindowHight{720, 768, 900};
inline constexpr int DefaultIndex = FullScreenWidth.size() - 1;
inline constexpr const char* ResolutionValueKey = "ResolutionValueKey";
inline constexpr const char* IsFullScreenValueKey = "IsFullScreenValue";
inline constexpr const char* IsUseVSync = "IsUseVSync";
}  // namespace ResolutionInfo

namespace QualityInfo {
inline constexpr const char* QualityValueKey = "QualityValueKey";
inline constexpr int DefaultIndex = 0;
}  // namespace QualityInfo

namespace AudioInfo {
inline constexpr float DefaultMusicValue = 0.6f;
inline constexpr float DefaultSoundValue = 0.6f;
}  // namespace AudioInfo

namespace LanuageInfo {
inline constexpr std::array LanuageName{"繁體", "简体", "English", "日本語", "한국어"};
inline constexpr int DefaultIndex = 2;
inline constexpr const char* LanuageIndexKey = "LanuageIndexKey_2";
}  // namespace LanuageInfo

/// The values that an option screen hands back.
struct InputData {
    int ResolutionIndex = 0;
    bool IsFullScreen = false;
    int QuilityIndex = 0;
    float MusicValue = 0;
    float SoundValue = 0;
    int LanuageIndex = 0;
    bool IsUseVSync = false;
};

/// The values that an option screen starts from, with the lists to choose from.
struct OutputData : InputData {
    static constexpr float AudioMaxValue = 1;
    static constexpr float AudioMinValue = 0;

    /// Resolutions, as "1280X720".
    std::vector<std::string> FullScreen;
    std::vector<std::string> Window;
    std::vector<std::string> QuilityName;
    std::vector<std::string> LanguageName;
};

namespace OptionHelper {

/// A stored index that is out of range reads as the default.
int GetResolutionValueIndex();
bool IsFullScreen();
int GetQualityValueIndex();
int GetLanuageValueIndex();
bool IsUseVSync();

/// These store without applying or saving.
void SetResolutionValue(int index);
void SetIsFullScreenValue(bool flag);
void SetQualityValue(int index);
void SetLanuageValue(int index);
void SetIsUseVSync(bool flag);

/// The sizes of each table that the monitor can show whole, and at least the smallest.
std::vector<std::string> GetAllFullScreenResolution();
std::vector<std::string> GetAllWindowResolution();
OutputData GetDefaultOptionData();
/// The stored resolution index, within the sizes that the monitor can show in that mode.
int FittingIndex(bool fullScreen);

/// Each applies its stored value. A size that the monitor cannot show, or that its mode lacks, gives way to the
/// largest that it can.
void HandleResolution();
void HandleQuality();
void HandleVSync();

void DefaultResolutionScreen();
void DefaultQuality();

/// Tells the manager object's state machine, if it has one, whether the menus want the mouse.
void SetMouseEnable(bool mouseEnable);

}  // namespace OptionHelper
