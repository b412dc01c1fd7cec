/*
 * Keeps the list of running cameras and converts between the world and screen pixels. OnEnable and
 * OnDisable maintain the list that Main and All read. The conversions combine the object's place
 * with a projection whose aspect follows the target texture or the screen.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/display.h"
#include "platform/render/running_list.h"

namespace {

constexpr std::string_view MainCameraName = "Main Camera";
constexpr float LeastFieldOfView = 0.1f;
constexpr float MostFieldOfView = 179;

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : RunningList<Camera>()) {
        if (camera->Object().name == MainCameraName) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = RunningList<Camera>();
    // This sorts a copy, so the shared list keeps its order, and cameras of equal depth stay in
    // the order in which they were enabled.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Vector2 Camera::PixelSize() const {
    return targetTexture ? Vector2(targetTexture->Width(), targetTexture->Height()) : Display::Size();
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / std::max(size.y, 1.0f);
}

Matrix4 Camera::ViewMatrix() const { return glm::inverse(CameraToWorldMatrix()); }

Matrix4 Camera::CameraToWorldMatrix() const {
    return Math::Compose(Object().Position(), Object().Rotation(), Vector3(1));
}

Matrix4 Camera::ProjectionMatrix() const {
    const float angle = Math::Clamp(fieldOfView, LeastFieldOfView, MostFieldOfView) * Math::DegToRad;
    return glm::perspectiveLH_NO(angle, Aspect(), nearClip, farClip);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector4 clip = ProjectionMatrix() * ViewMatrix() * Vector4(point, 1);
    if (clip.w == 0) return Vector3(0);
    // Clip coordinates from -1 to 1 become 0 to the full size: on a width of 800, 0.5 gives 1.5 *
    // 0.5 * 800 = 600.
    return {(Vector2(clip) / clip.w + 1.0f) * 0.5f * PixelSize(), clip.w};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Matrix4 projection = ProjectionMatrix();
    // The slope is the sideways distance for each unit of depth. With a field of view of 90
    // degrees and a square picture, the right edge has slope 1, so at depth 10 it lies 10 units to
    // the right.
    const Vector2 slope =
        (Vector2(screenPoint) / PixelSize() * 2.0f - 1.0f) / Vector2(projection[0][0], projection[1][1]);
    return CameraToWorldMatrix() * Vector4(slope * screenPoint.z, screenPoint.z, 1);
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    const Vector3 origin = ScreenToWorldPoint({screenPoint, nearClip});
    // The direction needs a nearClip above zero; at zero the origin would be the camera's own
    // position.
    return {origin, Math::Normalized(origin - Object().Position())};
}

void Camera::OnEnable() { RunningList<Camera>().push_back(this); }
void Camera::OnDisable() { std::erase(RunningList<Camera>(), this); }
