/// Decoration that moves by itself, in real time. It changes only how things are drawn.
#pragma once

#include <optional>

#include "platform/ui/element.h"

/// Eases its object in from another look each time that it is switched on.
class Entrance : public UiElement {
public:
    Vector2 from{0};
    float scale = 1;
    float alpha = 0;
    float seconds = 0.25f;
    float delay = 0;
    /// More delay for each sibling before it.
    float stagger = 0;
    KORDO_FIELDS(from, scale, alpha, seconds, delay, stagger)

    void Replay();
    void OnEnable() override { Replay(); }
    void Adjust(Look& look) const override;

private:
    float startTime = 0;
};

/// Swings its object between its own look and another.
class Pulse : public UiElement {
public:
    Vector2 offset{0};
    float scale = 1;
    float alpha = 1;
    /// There and back.
    float seconds = 1.2f;
    /// Steady turning, in degrees per second.
    float spin = 0;
    KORDO_FIELDS(offset, scale, alpha, seconds, spin)

    void Adjust(Look& look) const override;
};

/// Slides the picture of the image beside it.
class Drift : public Component {
public:
    /// Picture sizes per second.
    Vector2 speed{0};
    KORDO_FIELDS(speed)

    void OnFrame() override;
};

/// The look that its object takes on as the nearest widget at or above it is highlighted.
class Highlight : public UiElement {
public:
    std::optional<Color> color;
    Vector2 offset{0};
    float scale = 1;
    /// The opacity while not highlighted.
    float restAlpha = 1;
    /// The image sweeps in from its near end, and is not drawn at rest.
    bool wipe = false;
    KORDO_FIELDS(color, offset, scale, restAlpha, wipe)

    void Adjust(Look& look) const override;
};
