/// Components that keep scenery and effects moving. They run on frame time, outside the fight's step.
#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

class TrailRenderer;

/// Turns about its own y, in degrees per second.
class Rotator : public Component {
public:
    float rotateSpeed = 5;
    KORDO_FIELDS(rotateSpeed)

    void OnFrame() override;
};

/// Turns like a Rotator.
class RandomModelAnime : public Component {
public:
    float AnimeSpeed = 2;
    KORDO_FIELDS(AnimeSpeed)

    void OnFrame() override;
};

/// Slides its renderer's main texture, except while the fight is frozen.
class ScrollUV : public Component {
public:
    float ScrollSpeedX = 0.5f;
    float ScrollSpeedY = 0.5f;
    KORDO_FIELDS(ScrollSpeedX, ScrollSpeedY)
    float timeScroll = 0;

    void OnFrame() override;
};

/// Faces the way the main camera does.
class BillBoard : public Component {
public:
    void OnFrame() override;
};

/// Spins about its own y, faster by `rotateSpeed` degrees with every frame.
class FTME02_MeshRotate : public Component {
public:
    float rotateSpeed = 1;
    bool stopSwitch = false;
    KORDO_FIELDS(rotateSpeed, stopSwitch)
    float rot = 0;

    void OnFrame() override;
};

/// Swings trails about z, except while the fight is frozen.
class FTME02_TrailRotation : public Component {
public:
    std::vector<Handle<TrailRenderer>> trail;
    /// Degrees per second.
    float trailRotationSpeed = 0;
    float fadeTime = 1;
    /// While set, the swing ends after `fadeTime` and the trails' lengths follow it.
    bool fadeOutSwitch = false;
    KORDO_FIELDS(trail, trailRotationSpeed, fadeTime, fadeOutSwitch)
    float endTime = 0;
    float startTime = 0;
    float finalTime = 0;
    float m_currentTime = 0;

    /// Starts the swing over, from the first trail's present length.
    void FadeOut();

    void OnStart() override;
    void OnFrame() override;
};
