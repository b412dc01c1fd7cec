/*
 * Moves the options as one record between the screens and their separate stores, with the volumes
 * going through the sound functions.
 */
#include "core/option_data.h"

#include "core/sound.h"
#include "foundation/player_prefs_mgr.h"

namespace OptionHelper {

OutputData GetOptionData() {
    // Fields not set below keep their defaults. The screen mode is read before the resolution
    // because FittingIndex depends on it.
    OutputData data = GetDefaultOptionData();
    data.IsFullScreen = IsFullScreen();
    data.ResolutionIndex = FittingIndex(data.IsFullScreen);
    data.QuilityIndex = GetQualityValueIndex();
    data.MusicValue = Kordo::GetMusicVolume();
    data.SoundValue = Kordo::GetSoundFXVolume();
    data.LanuageIndex = GetLanuageValueIndex();
    data.IsUseVSync = IsUseVSync();
    return data;
}

void Handle(const InputData& data) {
    SetResolutionValue(data.ResolutionIndex);
    SetIsFullScreenValue(data.IsFullScreen);
    SetQualityValue(data.QuilityIndex);
    Kordo::SetMusicVolume(data.MusicValue);
    Kordo::SetSoundFXVolume(data.SoundValue);
    SetLanuageValue(data.LanuageIndex);
    SetIsUseVSync(data.IsUseVSync);
    // These three take no arguments, so the new values have to be stored before them. Saving comes
    // last.
    HandleResolution();
    HandleQuality();
    HandleVSync();
    PlayerPrefsMgr::Save();
}

void ReSetData() {
    DefaultResolutionScreen();
    DefaultQuality();
    Kordo::SetMusicVolume(AudioInfo::DefaultMusicValue);
    Kordo::SetSoundFXVolume(AudioInfo::DefaultSoundValue);
}

}  // namespace OptionHelper
