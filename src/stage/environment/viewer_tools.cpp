/*
 * These tools let someone look around a stage with mouse and keys. CameraManager keeps its view as
 * two angles and a radius; its input handling changes those or the target, and Place alone writes
 * the camera from them. ShowRowCamera instead moves its own object directly within a box. The
 * remaining components quit the application, draw one camera in wireframe or put an object under
 * the pointer.
 */
#include "stage/environment/viewer_tools.h"

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/devices/devices.h"
#include "platform/render/graphics.h"
#include "platform/scene/collider.h"
#include "platform/scene/time.h"

namespace {

constexpr float FullTurn = 360;
constexpr float DragZoomRate = 80;
/// The newest frame's share in the smoothed frame time.
constexpr float Smoothing = 0.2f;
/// Axis units for a pixel of mouse motion or a notch of the wheel.
constexpr float PointerSensitivity = 0.1f;
constexpr float PointerReach = 500;

bool IsHeld(KeyCode key) { return Devices::Frame().Key(key); }
Vector2 MouseMotion() { return Devices::Frame().MouseDelta() * PointerSensitivity; }
float WheelMotion() { return Devices::Frame().Wheel() * PointerSensitivity; }

// Two keys for one direction count once, and opposite directions cancel: D with the right arrow
// gives 1, D with A gives 0.
float KeyAxis(KeyCode less, KeyCode alsoLess, KeyCode more, KeyCode alsoMore) {
    return (IsHeld(more) || IsHeld(alsoMore) ? 1.0f : 0.0f) - (IsHeld(less) || IsHeld(alsoLess) ? 1.0f : 0.0f);
}

// Takes off at most one turn, so 370 becomes 10 but 800 becomes 440. Exactly 360 is left alone.
float BringBack(float degrees) {
    return degrees < -FullTurn ? degrees + FullTurn : degrees > FullTurn ? degrees - FullTurn : degrees;
}

}  // namespace

void CameraManager::Camera_OrbitMovement(bool useAxisX) {
    if (useAxisX) _rotX = BringBack(_rotX + MouseMotion().x * xRotSpeed);
    // The angle is wrapped first and clamped last, so the stored value lies within the limits.
    _rotY = Math::Clamp<float>(BringBack(_rotY - MouseMotion().y * yRotSpeed), yMinLimit, yMaxLimit);
    Place();
}

void CameraManager::SetCameraRadiusByValue(float radius) {
    _radius = Math::Clamp(radius, _minRadius, _maxRadius);
    Place();
}

void CameraManager::SetCameraRadiusByRatio(float ratio) {
    // A ratio of 0.5 between radii 2 and 10 gives 6. Unlike the setter by value, this one does not
    // clamp, so the ratio has to lie between 0 and 1.
    _radius = _minRadius + (_maxRadius - _minRadius) * ratio;
    Place();
}

float CameraManager::GetCameraRadiusByRatio() const {
    // With equal limits the division would be by zero, so the answer is 0.
    return _maxRadius == _minRadius ? 0 : (_radius - _minRadius) / (_maxRadius - _minRadius);
}

void CameraManager::OnFrame() {
    // A jump from 0.016 s to 0.066 s moves the smoothed time only to 0.026 s, which keeps the drag
    // zoom from lurching on a slow frame.
    smoothedDelta = Math::Lerp(smoothedDelta, Time::Delta(), Smoothing);
    const bool drags = IsHeld(KeyCode::Mouse0);
    // One action runs per frame, and the order decides which. The left button is also held in the
    // Shift and Control drags, so those must be tested before the plain drag that orbits.
    if (IsHeld(KeyCode::Mouse1) || (drags && (IsHeld(KeyCode::LeftShift) || IsHeld(KeyCode::RightShift)))) {
        SetCameraRadiusByValue(_radius - MouseMotion().y * xRotSpeed * smoothedDelta * DragZoomRate);
    } else if (WheelMotion() != 0) {
        SetCameraRadiusByValue(_radius - WheelMotion() * wheelSpeed);
    } else if (IsHeld(KeyCode::Mouse2) || (drags && (IsHeld(KeyCode::LeftControl) || IsHeld(KeyCode::RightControl)))) {
        Pan();
    } else if (drags) {
        Camera_OrbitMovement(true);
    }
}

void CameraManager::Pan() {
    // Normalizing makes the step depend on the mouse's direction and not on its speed.
    if (_lookatTarget && _cameraToControl) {
        _lookatTarget->Translate(Math::Normalized(_cameraToControl->Rotation() * Vector3(-MouseMotion(), 0)) *
                                 translateSpeed);
    }
    Place();
}

void CameraManager::Place() {
    if (!_lookatTarget || !_cameraToControl)
        return Log::WarningOnce("\"{}\" lacks its target or its camera.", Object().name);
    const Quaternion rotation = Math::Euler(_rotY, _rotX, 0);
    _cameraToControl->SetLocalRotation(rotation);
    // The camera sits one radius behind the target along its own view axis. With both angles 0, a
    // radius of 5 and the target at the origin, that is (0, 0, -5).
    _cameraToControl->SetLocalPosition(rotation * Vector3(0, 0, -_radius) + _lookatTarget->Position());
}

void ShowRowCamera::OnFrame() {
    const float horizontal = KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    const float vertical = KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    Vector3 position = Object().Position();
    // Held keys give a speed and are scaled by the frame's time; the wheel gives a distance
    // already and is not.
    position += (speedHorizontal * horizontal + speedVertical * vertical) * Time::Delta() + speedWheel * WheelMotion();

    // Taking the position anew at each press keeps the view from jumping by the distance the mouse
    // moved between two drags.
    if (Devices::Frame().KeyDown(KeyCode::Mouse0)) lastMousePos = Devices::MousePosition();
    if (IsHeld(KeyCode::Mouse0)) {
        const Vector2 drag = (Devices::MousePosition() - lastMousePos) * mouseDragSpeed;
        position -= speedHorizontal * drag.x + speedVertical * drag.y;
        lastMousePos = Devices::MousePosition();
    }
    Object().SetPosition(glm::clamp(position, min, max));
}

void QuitOnEscapeOrBack::OnFrame() {
    if (Devices::Frame().KeyDown(KeyCode::Escape)) Application::Quit();
}

void WireframeInGame::OnEnable() {
    auto* camera = Object().Get<Camera>();
    if (!camera) return Log::WarningOnce("\"{}\" has no camera to draw in wireframe.", Object().name);
    // The flag is global, so it is set just before this camera draws and cleared just after, which
    // leaves other cameras filled. OnDisable removes both callbacks by the same key, this.
    camera->OnPreRender.Subscribe(this, [] { Graphics::wireframe = true; });
    camera->OnPostRender.Subscribe(this, [] { Graphics::wireframe = false; });
}

void WireframeInGame::OnDisable() {
    auto* camera = Object().Get<Camera>();
    if (!camera) return;
    camera->OnPreRender.Unsubscribe(this);
    camera->OnPostRender.Unsubscribe(this);
}

void FTME02_LineHitPoint::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Devices::MousePosition());
    // When the ray hits nothing within reach, the object stays at its last point.
    if (const auto hit = Raycast(ray.origin, ray.direction, PointerReach)) Object().SetPosition(hit->point);
}
