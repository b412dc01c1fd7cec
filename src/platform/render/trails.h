/// Ribbons: lines through given points, and the trails of moving things.
#pragma once

#include <deque>
#include <vector>

#include "platform/render/renderer.h"

/// What lines and trails share. The texture's u runs from start to end.
class RibbonRenderer : public Renderer {
public:
    Color startColor = Color::White();
    Color endColor = Color::White();
    /// From 0, which covers what is behind it, to 1, which only adds light.
    float glow = 0;
    KORDO_FIELDS_WITH_BASE(Renderer, startColor, endColor, glow)
};

class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vector3> points;
    bool worldSpace = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    KORDO_FIELDS_WITH_BASE(RibbonRenderer, points, worldSpace, startWidth, endWidth)

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

private:
    std::vector<Vector3> WorldPoints() const;
};

/// Follows its object. It starts at the object and ends where the object was `time` seconds ago.
class TrailRenderer : public RibbonRenderer {
public:
    float time = 0.3f;
    float startWidth = 0.5f;
    float endWidth = 0;
    KORDO_FIELDS_WITH_BASE(RibbonRenderer, time, startWidth, endWidth)

    void Clear() { samples.clear(); }

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Sample {
        Vector3 position;
        float time;
    };
    std::vector<Vector3> WorldPoints() const;

    /// Newest first.
    std::deque<Sample> samples;
};

/// The sheet that a blade sweeps between two points on it.
class WeaponTrail : public RibbonRenderer {
public:
    Handle<SceneObject> pointStart;
    Handle<SceneObject> pointEnd;
    /// Seconds.
    float time = 0.18f;
    KORDO_FIELDS_WITH_BASE(RibbonRenderer, pointStart, pointEnd, time)

    /// Fades it out over that many seconds. Further calls change nothing until it is enabled again.
    void StopSmoothly(float seconds);

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Sample {
        Vector3 start;
        Vector3 end;
        float time;
    };

    /// Newest first.
    std::deque<Sample> samples;
    float opacity = 1;
    /// Opacity lost per second.
    float fadeRate = 0;
};
