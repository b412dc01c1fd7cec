/*
 * Copies camera state out of the live scene and writes it back. One record covers the script's
 * state, the player light and the main camera's place and field of view; the other covers the
 * grey-scale effect, the culling mask and the child camera. The light, the effect and the child
 * are looked up anew on each call. A part that is missing is skipped, and its record keeps the
 * value it had.
 */
#include "netcode/rollback/camera_snapshot.h"

#include "platform/render/camera.h"
#include "platform/render/image_effect.h"
#include "platform/render/light.h"

namespace {

Light* PlayerLight(const CameraScript& script) {
    return script.playerLight ? script.playerLight->Get<Light>() : nullptr;
}

Camera* ChildCamera(const Camera& mainCamera) {
    const SceneObject* child = mainCamera.Object().FindChild("Camera");
    return child ? child->Get<Camera>() : nullptr;
}

}  // namespace

void RRollback_CameraScriptData::Save(const CameraScript& script) {
    state = script.state;
    if (const Light* light = PlayerLight(script)) playerLight_enabled = light->IsEnabled();
    if (!script.mainCamera) return;
    place = PlaceRecord::Of(script.mainCamera->Object());
    fieldOfView = script.mainCamera->fieldOfView;
}

void RRollback_CameraScriptData::Restore(CameraScript& script) const {
    script.state = state;
    if (Light* light = PlayerLight(script)) light->SetEnabled(playerLight_enabled);
    if (!script.mainCamera) return;
    place.ApplyTo(script.mainCamera->Object());
    script.mainCamera->fieldOfView = fieldOfView;
}

void GrayShotRecord::Save(const Camera& mainCamera) {
    if (const auto* gray = mainCamera.Object().Get<Grayscale>()) Gray_enabled = gray->IsEnabled();
    MainCamera_cullingMask = mainCamera.cullingMask;
    if (const Camera* child = ChildCamera(mainCamera)) {
        Camera_enabled = child->IsEnabled();
        Camera_fieldOfView = child->fieldOfView;
    }
}

void GrayShotRecord::Restore(Camera& mainCamera) const {
    auto* gray = mainCamera.Object().Get<Grayscale>();
    // Only a shot changes the mask within the fight. The entry camera does so too, and must not be undone.
    if (gray && gray->IsEnabled() != Gray_enabled) {
        // If the shot began after the save, the record holds false and the live effect is on: the
        // effect goes off and the old mask returns. If both agree, the live mask stays.
        gray->SetEnabled(Gray_enabled);
        mainCamera.cullingMask = MainCamera_cullingMask;
    }
    if (Camera* child = ChildCamera(mainCamera)) {
        child->SetEnabled(Camera_enabled);
        child->fieldOfView = Camera_fieldOfView;
    }
}
