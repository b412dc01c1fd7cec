/*
 * Passes the options on to the manager and keeps no state of its own. Each toggle reads the
 * current value and gives its opposite to the matching setter; the setters are virtual, so a
 * derived screen that overrides one changes the toggle and the mute helper as well.
 */
#include "screens/options_screen.h"

#include "core/add_ons.h"
#include "core/ai_settings.h"
#include "core/config.h"
#include "core/overlay.h"
#include "core/sound.h"
#include "screens/flow/mode_starters.h"

float OptionsScreen::GetMusicVolume() { return Kordo::GetMusicVolume(); }
float OptionsScreen::GetSoundFXVolume() { return Kordo::GetSoundFXVolume(); }
// The configuration stores whether music is on, so muted is the reverse. Both mute queries need
// Kordo::config to be set.
bool OptionsScreen::IsMusicMuted() { return !Kordo::config->music; }
bool OptionsScreen::IsSoundMuted() { return !Kordo::config->soundfx; }

void OptionsScreen::SetMusic(bool enabled) { Kordo::SetMusic(enabled); }
void OptionsScreen::SetSoundFX(bool enabled) { Kordo::SetSoundFX(enabled); }
void OptionsScreen::SetMusicVolume(float volume) { Kordo::SetMusicVolume(volume); }
void OptionsScreen::SetSoundFXVolume(float volume) { Kordo::SetSoundFXVolume(volume); }
void OptionsScreen::ToggleMusic() { SetMusic(!Kordo::GetMusic()); }
void OptionsScreen::ToggleSoundFX() { SetSoundFX(!Kordo::GetSoundFX()); }

void OptionsScreen::SetAIDifficulty(AIDifficultyLevel difficulty) { Kordo::SetAIDifficulty(difficulty); }

void OptionsScreen::SetAIEngine(AIEngine aiEngine) {
    Kordo::SetAIEngine(Kordo::isAiAddonInstalled ? aiEngine : AIEngine::RandomAI);
}

void OptionsScreen::ToggleAIEngine() {
    // Without the add-on, a toggle from RandomAI asks for FuzzyAI, but SetAIEngine turns that back
    // into RandomAI and nothing changes.
    SetAIEngine(Kordo::GetAIEngine() == AIEngine::RandomAI ? AIEngine::FuzzyAI : AIEngine::RandomAI);
}

void OptionsScreen::SetDebugMode(bool enabled) { Kordo::SetDebugMode(enabled); }
void OptionsScreen::ToggleDebugMode() { SetDebugMode(!Kordo::config->debugOptions.debugMode); }

void OptionsScreen::GoToMainMenuScreen() { Kordo::StartMainMenuScreen(); }

void OptionsScreen::GoToControlsScreen() {
    constexpr const char* PanelClass = "KeyvaneGUI";
    const Kordo::AddOnClass* panel = Kordo::isKeyvaneInstalled ? Kordo::SearchClass(PanelClass) : nullptr;
    if (!panel || !panel->addTo) return;
    // The panel's object bears the class name, so a second call finds it and closes it instead of
    // adding another.
    if (SceneObject* open = SceneObject::Find(PanelClass)) return open->Destroy();
    panel->addTo(*SceneObject::Create(PanelClass));
}
