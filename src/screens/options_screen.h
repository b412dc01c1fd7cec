/// The base of the options screens: it forwards to the manager's settings.
#pragma once

#include "core/config/ai_options.h"
#include "input/ui/kordo_screen.h"

/// A group of option rows, and those of them that take the cursor.
struct OptionsDate {
    Handle<SceneObject> uiGroup;
    std::vector<Handle<SceneObject>> canSelectOption;
    KORDO_FIELDS(uiGroup, canSelectOption)
};

class OptionsScreen : public KordoScreen {
public:
    virtual float GetMusicVolume();
    virtual float GetSoundFXVolume();
    virtual void GoToControlsScreen();
    virtual void GoToMainMenuScreen();
    virtual bool IsMusicMuted();
    virtual bool IsSoundMuted();
    virtual void SetAIDifficulty(AIDifficultyLevel difficulty);
    /// Without the computer-opponent add-on, the random engine is all there is.
    virtual void SetAIEngine(AIEngine aiEngine);
    virtual void SetDebugMode(bool enabled);
    virtual void SetMusic(bool enabled);
    virtual void SetSoundFX(bool enabled);
    virtual void SetMusicVolume(float volume);
    virtual void SetSoundFXVolume(float volume);
    virtual void ToggleAIEngine();
    virtual void ToggleDebugMode();
    virtual void ToggleMusic();
    virtual void ToggleSoundFX();

    void MuteMusic(bool mute) { SetMusic(!mute); }
    void MuteSoundFX(bool mute) { SetSoundFX(!mute); }
};
