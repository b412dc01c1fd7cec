/// The sky behind a scene, and the light that it sheds, through the hours of a day.
#pragma once

#include <vector>

#include "platform/render/light.h"

/// The sky and its light at one hour.
struct SkyLook {
    float hour = 12;
    /// The gradient, from the horizon up.
    Color horizon{0.80f, 0.88f, 0.95f};
    Color middle{0.50f, 0.70f, 0.92f};
    Color zenith{0.25f, 0.45f, 0.85f};
    /// What a figure's colours are multiplied by on its unlit side.
    Color shade{0.62f, 0.60f, 0.74f};
    /// The light along a figure's edge; alpha is its strength.
    Color rim{1, 1, 1, 0.35f};
    /// Shadows on the floor.
    Color shadow{0.05f, 0.03f, 0.12f, 0.45f};
    /// Multiplies scenery, whose own light is baked.
    Color sceneryTint = Color::White();
    Color sunColor = Color::White();
    KORDO_FIELDS(hour, horizon, middle, zenith, shade, rim, shadow, sceneryTint, sunColor)
};

class Sky : public Component {
public:
    /// Hours, 0 to 24.
    float timeOfDay = 12;
    /// In ascending order of hour. Between two the sky blends, also across midnight.
    std::vector<SkyLook> looks;
    /// Degrees above the horizon at which the gradient reaches `zenith`.
    float zenithAngle = 14;
    /// The light that takes the hour's `sunColor`, with `DirLightScale` as its intensity.
    Handle<Light> sun;
    float DirLightScale = 1;
    KORDO_FIELDS(timeOfDay, looks, zenithAngle, sun, DirLightScale)

    /// The running sky that was enabled last; null when there is none.
    static Sky* Current();
    SkyLook Look() const;

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
};
