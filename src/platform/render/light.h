/// Lights. The key light shades figures: the brightest directional light that casts shadows, or else the brightest.
/// The others add their colour on the side that they come from.
#pragma once

#include <span>

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

KORDO_ENUM(LightType, Directional, Point);

/// A directional light shines along its object's +z.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    /// Where a point light has faded to nothing.
    float range = 10;
    bool castsShadows = true;
    /// The layers that it lights.
    LayerMask cullingMask = LayerMask::All();
    KORDO_FIELDS(type, color, intensity, range, castsShadows, cullingMask)

    /// The running lights.
    static std::span<Light* const> All();
    void OnEnable() override;
    void OnDisable() override;
};
