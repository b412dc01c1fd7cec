/*
 * OnStart blanks the main camera, switches the fog off and publishes the controller in Ins.
 * DoFixedUpdate then counts fixed steps until the delay is over, and Reveal restores the view and
 * clears Ins.
 */
#include "stage/environment/begin_into_camera_controller.h"

#include "core/seams/frame_loop_status.h"
#include "core/seams/online_status.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/rooms/photon_network.h"
#include "platform/scene/time.h"

void BeginIntoCameraController::OnStart() {
    if (Camera* camera = Camera::Main()) {
        camera->clear = CameraClear::SolidColor;
        camera->cullingMask = {};
    } else {
        Log::Warning("The stage has no main camera.");
    }
    m_CurrentTime = 0;
    // Only a fog that was on is remembered, so Reveal does not switch on one that was already off.
    if (auto* fog = Object().Get<GlobalFog>(); fog && fog->IsEnabled()) {
        fog->SetEnabled(false);
        globalFog = fog;
    }
    Ins = this;
    if (Kordo::Online().isConnected() || Kordo::Online().IsHaveRoom()) PhotonNetwork::LoadingEnd();
}

void BeginIntoCameraController::DoFixedUpdate() {
    if (m_IsEnd || (Kordo::Online().isConnected() && !Kordo::FrameLoop().IsCanSee())) return;
    // Steps skipped above do not count towards the delay. At 60 steps a second, the default 0.5 s
    // takes about 30 counted steps.
    m_CurrentTime += Time::FixedStep();
    if (m_CurrentTime >= delyTime) Reveal();
}

bool BeginIntoCameraController::CheckFilterLayers(const std::string& layerName) const {
    return HasItem(filterLayers, layerName);
}

void BeginIntoCameraController::Reveal() {
    if (Camera* camera = Camera::Main()) {
        camera->clear = Default;
        camera->cullingMask = LayerMask::All();
        for (const std::string& name : filterLayers) {
            if (const auto layer = EnumFromName<Layer>(name)) {
                // The mask starts with all layers and loses one bit per known name; an unknown
                // name removes nothing.
                camera->cullingMask.bits &= ~LayerMask::Of({*layer}).bits;
            } else {
                Log::Warning("There is no layer named \"{}\".", name);
            }
        }
    }
    m_IsEnd = true;
    if (globalFog) globalFog->SetEnabled(true);
    SetEnabled(false);
    Ins = nullptr;
}
