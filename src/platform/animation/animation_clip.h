/// A piece of animation: bone motion from a model file, tracks written in content, or both.
///
///     asset: AnimationClip        # or in place of any reference to a clip
///     wrapMode: Loop
///     tracks:                     # "path property": keys of [seconds, value, optional Ease]
///       ". scale": [[0, 0], [0.2, 1, Overshoot]]
///       "Door position.x": [[0, -640], [0.4, 0, Out]]
///       "Door/Glow Image.color": [[0, "#ffffff00"], [0.4, "#ffffff"]]
///       "Door/Glow active": [[0, false], [0.1, true]]
///     events: [[0.4, Shut]]       # [seconds, operation of a component on the animated object, optional argument]
///
/// The path starts at the animated object. A property is `position`, `rotation` (degrees), `scale`, `active`, or
/// `Component.field` for a listed number, bool, vector or colour; `.x .y .z` or `.r .g .b .a` picks one channel.
#pragma once

#include <array>

#include "platform/animation/curve.h"
#include "platform/animation/motion.h"
#include "platform/content/asset.h"

KORDO_ENUM(WrapMode, Default, Once, Loop, PingPong = 4, ClampForever = 8);

/// Where an unwrapped time falls within a clip. Everything but Loop and PingPong holds the ends.
float WrapTime(float time, float length, WrapMode wrapMode);

/// One animated property of one object.
struct PropertyTrack {
    std::string path;
    /// Empty for a property of the object itself.
    std::string component;
    std::string property;
    /// A channel without keys is left alone.
    std::array<AnimationCurve, 4> channels;
};

/// The written tracks of a clip. Copies of the clip share them.
struct PropertyTracks {
    std::shared_ptr<const std::vector<PropertyTrack>> list;

    void ReadFrom(const Node& node, Reader& reader);
    Node ToNode() const;
};

/// Fires when a player that advances by itself passes `time`.
struct ClipEvent {
    float time = 0;
    std::string operation;
    std::string argument;

    void ReadFrom(const Node& node, Reader& reader);
    Node ToNode() const;
};

/// Cheap to copy: the keys are shared.
class AnimationClip : public Asset {
public:
    /// Seconds; the last written key unless it is given.
    float length = 0;
    WrapMode wrapMode = WrapMode::Default;
    /// The model file that holds the bone motion, and the animation's name in it.
    Ref<MotionSource> model;
    std::string take;
    PropertyTracks tracks;
    std::vector<ClipEvent> events;
    KORDO_FIELDS(length, wrapMode, model, take, tracks, events)

    void OnLoaded() override;
};
