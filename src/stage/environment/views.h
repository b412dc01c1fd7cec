/// Components for a stage's further cameras, and for rooms that are seen through a portal.
#pragma once

#include "platform/render/camera.h"

KORDO_ENUM(CloneType, Main, Other);

/// Keeps its camera's field of view equal to the main camera's.
class CameraClone : public Component {
public:
    CloneType Type = CloneType::Main;
    KORDO_FIELDS(Type)

    void OnCreate() override { m_Master = Object().Get<Camera>(); }
    void OnFrame() override;

private:
    Handle<Camera> m_Master;
};

/// Makes its camera draw into a texture.
class AzureTargetRender : public Component {
public:
    Ref<RenderTexture> targetRender;
    KORDO_FIELDS(targetRender)

    void OnCreate() override;
};

/// Shows a room only while the main camera looks into its portal from the front.
class PortalContentCulling : public Component {
public:
    Handle<SceneObject> _portalGroupForRoom;
    KORDO_FIELDS(_portalGroupForRoom)

    void OnFrame() override;
    void OnDisable() override;
};

/// Pairs a portal's opening with its content: both are drawn with this stencil number.
class PortalMaterialControl : public Component {
public:
    int m_StencilReferenceID = 1;
    KORDO_FIELDS(m_StencilReferenceID)

    void OnEnable() override;
};
