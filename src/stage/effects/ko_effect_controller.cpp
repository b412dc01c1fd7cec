/*
 * At start the controller builds the KO canvas, ties it to the KO camera and hides it; Display and
 * Disappear then switch cameras, canvas and particles together through Show, which skips whichever
 * of them is absent.
 */
#include "stage/effects/ko_effect_controller.h"

#include "platform/render/camera.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"

void KoEffectController::OnStart() {
    // This lookup precedes the early returns, so Show can switch this camera even when no canvas
    // is built.
    m_KoRenderCamera = SceneObject::Find("KoRender");
    if (!KoPrefab) return;
    m_KoCamera = SceneObject::Find("KoCamera");
    if (!m_KoCamera) return;

    m_KoCanvas = Instantiate(KoPrefab.Get());
    if (auto* canvas = m_KoCanvas->Get<Canvas>()) canvas->worldCamera = m_KoCamera->Get<Camera>();
    m_KoCanvas->SetParent(SceneObject::Find("CanvasGroup"), false);
    m_KoCanvas->SetActive(false);
}

void KoEffectController::OnDestroy() {
    if (m_KoCanvas) m_KoCanvas->Destroy();
}

void KoEffectController::Show(bool shown) {
    for (const SceneObject* holder : {m_KoCamera.Get(), m_KoRenderCamera.Get()}) {
        if (Camera* camera = holder ? holder->Get<Camera>() : nullptr) camera->SetEnabled(shown);
    }
    if (m_KoCanvas) m_KoCanvas->SetActive(shown);
    if (KoParticle) KoParticle->SetActive(shown);
}
