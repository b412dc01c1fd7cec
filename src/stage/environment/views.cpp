/*
 * Follows the main camera frame by frame, both to copy its field of view and to hide portal rooms,
 * and hands textures and stencil numbers to cameras and renderers when components are created or
 * enabled.
 */
#include "stage/environment/views.h"

#include "platform/base/log.h"
#include "platform/render/renderer.h"

void CameraClone::OnFrame() {
    const Camera* main = Camera::Main();
    if (main && m_Master && m_Master->IsEnabled() && Type == CloneType::Main) m_Master->fieldOfView = main->fieldOfView;
}

void AzureTargetRender::OnCreate() {
    auto* camera = Object().Get<Camera>();
    if (!camera) return Log::WarningOnce("\"{}\" has no camera to draw into its texture.", Object().name);
    camera->targetTexture = targetRender;
}

void PortalContentCulling::OnFrame() {
    if (!_portalGroupForRoom) return Log::WarningOnce("The portal \"{}\" has no room.", Object().name);
    if (const Camera* main = Camera::Main()) {
        // Positive while the camera is behind the portal's forward axis: a portal at z = 5 that
        // faces +z gives 5 for a camera at z = 0, and -3 for one at z = 8.
        _portalGroupForRoom->SetActive(glm::dot(Object().Forward(), Object().Position() - main->Object().Position()) >
                                       0);
    }
}

// Nothing here updates the room after this, so a hidden one would stay hidden.
void PortalContentCulling::OnDisable() {
    if (_portalGroupForRoom && !_portalGroupForRoom->IsBeingDestroyed()) _portalGroupForRoom->SetActive(true);
}

void PortalMaterialControl::OnEnable() {
    for (Renderer* renderer : Object().GetAllInChildren<Renderer>()) {
        renderer->propertyBlock = {{"_StencilReferenceID", static_cast<float>(m_StencilReferenceID)}};
    }
}
