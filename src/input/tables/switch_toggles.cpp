/// The console table's toggles for trying out what a console can draw.
#include <array>

#include "core/config.h"
#include "foundation/debug/frame_rate.h"
#include "input/cheats_hidden_character.h"
#include "input/tables/switch_input.h"
#include "platform/base/lists.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/image_effect.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace SwitchInput {
namespace {

// Each player's place in the character list, kept between calls and starting at 0.
std::array<int, 2> FCharacterSelectNo{};

template <class T>
T* OnMainCamera() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Object().Get<T>() : nullptr;
}

// The first object found decides, even if it has no Renderer; later paths are not tried.
Renderer* FindSky() {
    for (const char* path : {"Sky", "Sky_night", "background05/sky001"}) {
        if (const SceneObject* sky = SceneObject::Find(path)) return sky->Get<Renderer>();
    }
    return nullptr;
}

}  // namespace

// Only switches the display on; a second call does not turn it off again.
void SetFPS() {
    if (auto* display = OnMainCamera<FPSCreater>()) display->SetEnabled(true);
}

void SetReso() {
    if (auto* scaler = OnMainCamera<ResolutionScaler>()) {
        scaler->setting = (scaler->setting + 1) % ResolutionScaler::SettingCount;
    }
}

void SetSky() {
    Renderer* sky = FindSky();
    if (!sky) return;
    // Read before the change because three settings depend on it: hiding a visible sky activates
    // SceneCamera and disables the resolution scaler, and showing it reverses both.
    const bool wasVisible = sky->IsEnabled();
    sky->SetEnabled(!wasVisible);
    if (const Camera* camera = Camera::Main()) {
        if (SceneObject* sceneCamera = camera->Object().FindChild("SceneCamera")) sceneCamera->SetActive(wasVisible);
    }
    if (auto* scaler = OnMainCamera<ResolutionScaler>()) scaler->SetEnabled(!wasVisible);
}

void SetShadow() {
    const SceneObject* stage = SceneObject::Find("Stage");
    if (!stage) return;
    bool& shadows = Quality::Settings().shadows;
    shadows = !shadows;
    for (Light* light : stage->GetAllInChildren<Light>()) {
        // Lights of other types end up without shadows in both states.
        light->castsShadows = shadows && light->type == LightType::Directional;
    }
}

void SetCharacterSelectNo(int player, int step) {
    const SceneObject* object = SceneObject::Find("CanvasGroup/Canvas/AlternativeCharacterSelectionScreen_New_V2");
    auto* screen = object ? object->Get<HiddenCharacterSelection>() : nullptr;
    // An empty list has to stop here, as the remainder below would divide by zero.
    if (!screen || !HasIndex(FCharacterSelectNo, player - 1) || Kordo::config->characters.empty()) return;
    const int count = Count(Kordo::config->characters);
    int& index = FCharacterSelectNo[player - 1];
    // A C++ remainder keeps the sign of the dividend, so count is added to bring a step back from
    // the first entry into range: with 5 characters, index 0 and step -1 give -1, then 4.
    index = ((index + step) % count + count) % count;
    screen->TrySelectCharacter(index, player, false);
}

}  // namespace SwitchInput
