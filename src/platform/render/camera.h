/// A view of the scene, along its object's +z. Screen points are pixels from the bottom left.
#pragma once

#include <vector>

#include "platform/base/event.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

/// What a camera does to the picture of the cameras before it. `Skybox` without a Sky in the scene is `SolidColor`.
KORDO_ENUM(CameraClear, Skybox, SolidColor, Depth, Nothing);

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

class Camera : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 1;
    float farClip = 2000;
    /// Cameras draw in ascending order of this.
    float depth = 0;
    CameraClear clear = CameraClear::Skybox;
    Color backgroundColor = Color::Black();
    LayerMask cullingMask = LayerMask::All();
    /// Drawn into in place of the screen.
    Ref<RenderTexture> targetTexture;
    /// A view into a texture that only the qualities with costly effects draw; the others fill the texture with the
    /// background colour.
    bool isCostly = false;
    KORDO_FIELDS(fieldOfView, nearClip, farClip, depth, clear, backgroundColor, cullingMask, targetTexture, isCostly)

    /// Around its drawing; never in a headless run.
    Event<> OnPreRender;
    Event<> OnPostRender;

    /// The running camera on the object named "Main Camera"; null when there is none.
    static Camera* Main();
    /// The running cameras in drawing order.
    static std::vector<Camera*> All();

    Vector2 PixelSize() const;
    float Aspect() const;
    /// From the world to the camera's space, ignoring any scale.
    Matrix4 ViewMatrix() const;
    Matrix4 CameraToWorldMatrix() const;
    Matrix4 ProjectionMatrix() const;
    /// z is the distance in front of the camera. These depend on the screen's size, so the fight must not use them.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Ray ScreenPointToRay(Vector2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};
