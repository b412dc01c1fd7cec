/// Components for scenes in which a model or an effect is inspected. No stage carries them.
#pragma once

#include "platform/render/camera.h"

/// Orbits a target with the left mouse button, zooms with the right one or the wheel, and pans with the middle one.
class CameraManager : public Component {
public:
    Handle<SceneObject> _lookatTarget;
    Handle<SceneObject> _cameraToControl;
    float _radius = 256;
    float _minRadius = 10;
    float _maxRadius = 32;
    float _elevation = 0;
    float _minElevation = 0;
    float _maxElevation = 30;
    float xRotSpeed = 1;
    float yRotSpeed = 1;
    float translateSpeed = 0.75f;
    float wheelSpeed = 1;
    /// Degrees of pitch.
    int yMinLimit = -20;
    int yMaxLimit = 80;
    /// Yaw and pitch.
    float _rotX = -50;
    float _rotY = 20.8f;
    KORDO_FIELDS(_lookatTarget, _cameraToControl, _radius, _minRadius, _maxRadius, _elevation, _minElevation,
                 _maxElevation, xRotSpeed, yRotSpeed, translateSpeed, wheelSpeed, yMinLimit, yMaxLimit, _rotX, _rotY)

    /// Turns by this frame's mouse motion.
    void Camera_OrbitMovement(bool useAxisX);
    void SetCameraRadiusByValue(float radius);
    /// 0 is the least radius and 1 the most; it is not clamped.
    void SetCameraRadiusByRatio(float ratio);
    float GetCameraRadiusByRatio() const;

    void OnStart() override { Place(); }
    void OnFrame() override;

private:
    void Pan();
    void Place();

    float smoothedDelta = 0;
};

/// Slides within a box, by the direction keys, the wheel and dragging.
class ShowRowCamera : public Component {
public:
    Vector3 speedHorizontal{0};
    Vector3 speedVertical{0};
    Vector3 speedWheel{0};
    Vector3 min{0};
    Vector3 max{0};
    float mouseDragSpeed = 0;
    KORDO_FIELDS(speedHorizontal, speedVertical, speedWheel, min, max, mouseDragSpeed)

    void OnFrame() override;

private:
    Vector2 lastMousePos{0};
};

class QuitOnEscapeOrBack : public Component {
public:
    void OnFrame() override;
};

/// Makes its camera draw meshes as their edges.
class WireframeInGame : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Moves to where the pointer meets a collider.
class FTME02_LineHitPoint : public Component {
public:
    void OnFrame() override;
};
