/// A stereo mix with one shared reverberation.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace bake {

class Mix {
public:
    /// `pan` is -1 (left) to 1; `reverb` is how much of the sound goes to the reverberation.
    void Add(std::span<const float> sound, std::size_t start, float gain, float pan, float reverb);

    /// Interleaved samples whose peak is `level`. With a loop length, what rings past it is folded onto the start.
    std::vector<float> Finish(float level, std::size_t loopLength);

private:
    void Reverberate();

    std::array<std::vector<float>, 2> sides;
    std::vector<float> send;
};

}  // namespace bake
