/*
 * Sums mono sounds into a left, a right and a reverberation bus, then turns these into one stereo
 * signal. Sounds can be added in any order, as the buses only grow and keep equal lengths. Finish
 * comes last and once, because it adds the reverberation into the sides; the loudness is set after
 * any folding, which can raise the peak.
 */
#include "bake/sound/mix.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bake/sound/patch.h"

namespace bake {
namespace {

constexpr std::size_t ReverbTail = std::size_t{SampleRate} * 2;
constexpr float Silence = 0.002f;

/// Echoes that lose their highs, spaced so that they share no period, then smeared.
std::vector<float> RoomResponse(const std::vector<float>& dry, std::size_t extraDelay) {
    // Below 1, so that the echoes die out: at the longest delay, two seconds hold about 41 passes,
    // and 0.8 to the power of 41 is about 0.0001.
    constexpr float Feedback = 0.8f;
    constexpr float Brightness = 0.65f;
    constexpr float Smear = 0.5f;
    std::vector<float> wet(dry.size());
    for (const std::size_t delay : {887u, 1013u, 1151u, 1277u, 1399u, 1531u}) {
        std::vector<float> line(delay + extraDelay);
        float dulled = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            float& echo = line[i % line.size()];
            wet[i] += echo / 6;
            dulled += (echo - dulled) * Brightness;
            echo = dry[i] + dulled * Feedback;
        }
    }
    for (const std::size_t delay : {163u, 251u, 397u}) {
        std::vector<float> line(delay + extraDelay);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& echo = line[i % line.size()];
            const float fed = wet[i] + echo * Smear;
            // An all-pass step: an impulse of 1 comes out as -0.5 at once, 0.75 one delay later,
            // then 0.375 and so on by halves.
            wet[i] = std::exchange(echo, fed) - fed * Smear;
        }
    }
    return wet;
}

/// Leans gently on the peaks, which lets the whole be louder.
void Master(std::vector<float>& samples, float level) {
    constexpr float Squeeze = 1.4f;
    // The floor keeps a silent mix from being divided by 0.
    float peak = Silence;
    for (const float sample : samples) peak = std::max(peak, std::fabs(sample));
    // A sample at the peak lands on `level`, one at half the peak on about 0.68 of it.
    for (float& sample : samples) sample = level * std::tanh(Squeeze * sample / peak) / std::tanh(Squeeze);
}

}  // namespace

void Mix::Add(std::span<const float> sound, std::size_t start, float gain, float pan, float reverb) {
    // The room's response is only as long as what is sent to it, so the space for its tail is
    // added here.
    const std::size_t size = std::max(send.size(), start + sound.size() + ReverbTail);
    for (std::vector<float>* bus : {&sides[0], &sides[1], &send}) bus->resize(size);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sides[0][start + i] += sound[i] * gain * std::min(1.0f, 1 - pan);
        sides[1][start + i] += sound[i] * gain * std::min(1.0f, 1 + pan);
        send[start + i] += sound[i] * gain * reverb;
    }
}

void Mix::Reverberate() {
    constexpr std::size_t StereoSpread = 19;
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const std::vector<float> wet = RoomResponse(send, side * StereoSpread);
        for (std::size_t i = 0; i < wet.size(); ++i) sides[side][i] += wet[i];
    }
}

std::vector<float> Mix::Finish(float level, std::size_t loopLength) {
    Reverberate();
    const std::size_t length = loopLength > 0 ? loopLength : send.size();
    std::vector<float> samples(length * 2);
    for (std::size_t i = 0; i < send.size(); ++i) {
        samples[i % length * 2] += sides[0][i];
        samples[i % length * 2 + 1] += sides[1][i];
    }
    Master(samples, level);
    while (loopLength == 0 && !samples.empty() && std::fabs(samples.back()) < Silence)
        samples.resize(samples.size() - 2);
    return samples;
}

}  // namespace bake
