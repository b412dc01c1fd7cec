/// A value over time, given by keys.
#pragma once

#include <vector>

#include "platform/base/enum.h"

class Node;
class Reader;

/// How a value arrives at a key. `In` starts slowly, `Out` ends slowly, `Smooth` does both, `Overshoot` swings past
/// the key and settles, `Step` jumps on arrival.
KORDO_ENUM(Ease, Linear, In, Out, Smooth, Overshoot, Step);

/// The share of the way that is covered after `progress` (clamped to 0..1) of the time.
float Eased(Ease ease, float progress);

/// Content writes it as a number, or as keys in order of time: `[[0, 1], [0.5, 4, Out], [2, 0]]`.
struct AnimationCurve {
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;
    };
    std::vector<Key> keys;

    /// Holds the first and last values outside the keys; 0 without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    void ReadFrom(const Node& node, Reader& reader);
    Node ToNode() const;
};
