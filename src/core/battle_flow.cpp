/*
 * Passes the set-up, casting and tear-down of a battle on to the installed driver, and handles the
 * timer, the fighter lookups and the grey-scale shot itself. The driver pointer starts at an
 * object whose calls do nothing, so the forwarding functions need no null check. Once the game
 * installs its own driver, the same calls reach that one.
 */
#include "core/battle_flow.h"

#include "core/battle_driver.h"
#include "core/config.h"
#include "core/match_events.h"
#include "platform/render/camera.h"
#include "platform/render/image_effect.h"

namespace {

/// What the calls do before the game has installed its driver: nothing, as before any battle.
class NoBattle final : public BattleDriver {
public:
    void StartGame(float, bool) override {}
    void _StartGame(float) override {}
    void EndGame() override {}
    void RepeatBattle() override {}
    void CastNewRound(bool) override {}
    // Holds back a caller that waits for the intros, such as the cast of a round.
    bool isIntroPlayed() override { return false; }
    void StopShake() override {}
    void AddDynamicBone(DynamicBone*) override {}
    void PreloadBattle(float) override {}
};

// Both are initialised at compile time, so even a call made during static initialisation finds a
// driver.
constinit NoBattle noBattle;
constinit BattleDriver* installed = &noBattle;

}  // namespace

namespace Kordo {

// Keeps the address without taking ownership, so the driver must outlive every later call. A
// second call replaces the first driver.
void InstallBattleDriver(BattleDriver& driver) { installed = &driver; }

// The argument is ignored and false is passed on. Before there is a configuration, nothing
// happens.
void StartGame(bool) {
    if (config) StartGame(config->gameGUI.screenFadeDuration, false);
}

void StartGame(float fadeTime, bool isNetSend) { installed->StartGame(fadeTime, isNetSend); }
void _StartGame(float fadeTime) { installed->_StartGame(fadeTime); }
void EndGame() { installed->EndGame(); }
void RepeatBattle() { installed->RepeatBattle(); }
void CastNewRound(bool isNetSend) { installed->CastNewRound(isNetSend); }
void ResetRoundCast() { newRoundCasted = false; }

void StartFight(bool) {
    if (config->selectedLanguage) FireAlert(config->selectedLanguage->fight, nullptr);
    config->lockInputs = false;
    config->lockMovements = false;
    PlayTimer();
}

float GetTimer() { return timer; }

void SetTimer(float time) {
    timer = time;
    // The whole-number copy is renewed together with the timer, ahead of the event, so that
    // listeners find the two in step.
    intTimer = Math::ToInt(time);
    FireTimer(time);
}

void ResetTimer() { SetTimer(config->roundOptions.timer); }
void PlayTimer() { pauseTimer = false; }
void PauseTimer() { pauseTimer = true; }
bool isPauseTimer() { return pauseTimer; }

ControlsScript* GetPlayer1ControlsScript() { return p1ControlsScript; }
ControlsScript* GetPlayer2ControlsScript() { return p2ControlsScript; }
ControlsScript* GetControlsScript(int player) {
    // Get turns the handle into a plain pointer, which gives both branches the same type as the
    // null.
    return player == 1 ? p1ControlsScript.Get() : player == 2 ? p2ControlsScript.Get() : nullptr;
}

bool isIntroPlayed() { return installed->isIntroPlayed(); }
void StopShake() { installed->StopShake(); }

void SetGrayScale(bool enable) {
    Camera* camera = Camera::Main();
    Grayscale* effect = camera ? camera->Object().Get<Grayscale>() : nullptr;
    // An effect that is already off ends the call, so a repeated call changes nothing. Past this
    // line the effect exists, and therefore the camera does too.
    if (!enable || !effect || !effect->IsEnabled()) return;
    effect->SetEnabled(false);
    const SceneObject* child = camera->Object().FindChild("Camera");
    // The child camera is optional. Without it, the main camera still takes over the layers below.
    if (auto* fightersCamera = child ? child->Get<Camera>() : nullptr) fightersCamera->SetEnabled(false);
    // Adds the two layers to the mask and keeps those that are already in it.
    camera->cullingMask.bits |= LayerMask::Of({Layer::Player, Layer::Effect}).bits;
}

void AddDynamicBone(DynamicBone* component) { installed->AddDynamicBone(component); }

// Reads the time from the configuration, which must be set by then.
void PreloadBattle() { PreloadBattle(config->preloadingTime); }
void PreloadBattle(float warmTimer) { installed->PreloadBattle(warmTimer); }

}  // namespace Kordo
