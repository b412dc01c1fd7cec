/// Keeps the main camera blank for the first moments of a battle, while the fighters are being set up.
#pragma once

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/image_effect.h"

class BeginIntoCameraController : public Component {
public:
    /// The controller that is still waiting, if any. The frame loop steps it.
    static inline Handle<BeginIntoCameraController> Ins;

    /// Seconds.
    float delyTime = 0.5f;
    CameraClear Default = CameraClear::Skybox;
    /// The layers that the main camera goes on leaving out.
    std::vector<std::string> filterLayers{"FrontEffect", "DrawEffect"};
    KORDO_FIELDS(delyTime, Default, filterLayers)

    float m_CurrentTime = 0;
    bool m_IsEnd = false;
    /// The fog that it switched off.
    Handle<GlobalFog> globalFog;

    /// Online, the wait does not begin until the other side can be shown.
    void DoFixedUpdate();
    bool CheckFilterLayers(const std::string& layerName) const;

    void OnStart() override;

private:
    void Reveal();
};
