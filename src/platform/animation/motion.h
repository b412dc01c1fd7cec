/// Bone motion as evenly spaced frames, laid out so that sampling a pose reads two short runs of memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/asset.h"
#include "platform/math/vector.h"

struct Motion {
    static constexpr float FramesPerSecond = 60;

    /// One property of several bones.
    template <class Value>
    struct Channels {
        std::vector<std::string> bones;
        /// Frame after frame, each with one value per bone.
        std::vector<Value> values;
    };

    std::string name;
    /// At least 1.
    int frameCount = 1;
    Channels<Vector3> positions;
    Channels<Quaternion> rotations;
    Channels<Vector3> scales;

    float Length() const { return static_cast<float>(frameCount - 1) / FramesPerSecond; }
};

/// An asset that holds named motions.
class MotionSource : public MediaAsset {
public:
    /// Null, logged once, when there is none. The motion lives as long as the asset.
    virtual const Motion* FindMotion(std::string_view motionName) = 0;
};
