/*
 * Synthesises a note by playing each layer of a patch into one shared buffer. For each sample an
 * oscillator gives a raw wave at the swept and wavering pitch; then come the optional filter, the
 * envelope, the optional distortion and the gain. Oscillator and filter carry state from sample to
 * sample, so each layer of a note gets new ones and steps them in order.
 */
#include "bake/sound/patch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/math/math.h"
#include "platform/math/random.h"

namespace bake {
namespace {

constexpr float Turn = 2 * Math::Pi;
/// A decay's time is how long it takes to fall to a hundredth.
constexpr float DecayRate = 4.6f;
// Where a tail is cut off: 1.5 decays leave exp(-6.9), about a thousandth of the level.
constexpr float TailInDecays = 1.5f;

float Fall(float time, float duration) { return std::exp(-DecayRate * time / duration); }

// The sweep fades as an exponent: 200 Hz with a sweep of 2 starts at 400 Hz and is down to about
// 201 after `duration`.
float Swept(float value, float sweep, float time, float duration) {
    return sweep == 1 ? value : value * std::pow(sweep, Fall(time, duration));
}

/// Rounds off a wave's jump at phase 0, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

// At phase 0 the bare wave and the correction are both -1, so the jump passes through 0.
float Saw(float phase, float step) { return 2 * phase - 1 - EdgeCorrection(phase, step); }

class Oscillator {
public:
    Oscillator(const PatchLayer& layer, float hertz) : layer(layer), noise(static_cast<std::uint64_t>(hertz)) {
        if (layer.wave != Wave::Pluck) return;
        // Each pass averages a point with the next one, which shortens the period by half a
        // sample; the 0.5 makes up for that. At 440 Hz, 72.7 + 0.5 rounds to 73 points, a period
        // of 72.5. The average needs at least two points.
        string.resize(static_cast<std::size_t>(std::max(2.0f, std::round(SampleRate / hertz + 0.5f))));
        for (float& point : string) point = noise.Range(-1.0f, 1.0f);
    }

    // Noise and plucked strings ignore `hertz`, so sweep and vibrato do not touch them; a string's
    // pitch is set by its length.
    float Next(float hertz, float level) {
        if (layer.wave == Wave::Noise) return noise.Range(-1.0f, 1.0f);
        if (layer.wave == Wave::Pluck) return NextOfString();
        const float step = hertz / SampleRate;
        metalPhase = std::fmod(metalPhase + step * layer.metalRatio, 1.0f);
        // Scaled by the envelope, so that the overtones fade with the note. Only the sine wave
        // uses it.
        const float bend = layer.metal * level * std::sin(Turn * metalPhase);
        if (layer.detune == 0) return Advance(phases[0], step, bend);
        return (Advance(phases[0], step, bend) + Advance(phases[1], step * (1 + layer.detune), bend) +
                Advance(phases[2], step * (1 - layer.detune), bend)) /
               2;
    }

private:
    float Advance(float& phase, float step, float bend) const {
        phase = std::fmod(phase + step, 1.0f);
        if (layer.wave == Wave::Saw) return Saw(phase, step);
        // Two saws half a turn apart make the steps: at phase 0.25 they give -0.5 - 0.5 = -1, at
        // 0.75 they give 0.5 + 0.5 = 1.
        if (layer.wave == Wave::Square) return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
        if (layer.wave == Wave::Triangle) return 1 - 4 * std::fabs(phase - 0.5f);
        return std::sin(Turn * phase + bend);
    }

    /// A burst of noise that circles in a delay line, losing its highs on every pass.
    float NextOfString() {
        float& point = string[position];
        position = (position + 1) % string.size();
        return std::exchange(point, (point + string[position]) / 2);
    }

    const PatchLayer& layer;
    Random noise;
    std::array<float, 3> phases{0, 0.37f, 0.71f};
    float metalPhase = 0;
    std::vector<float> string;
    std::size_t position = 0;
};

/// A state-variable filter, stable at any cutoff.
class TwoPoleFilter {
public:
    float Next(float input, Filter kind, float cutoff, float resonance) {
        // The tangent grows without bound towards half the sample rate, so the cutoff stops at
        // 0.45 of the rate, 14400 Hz.
        const float gain = std::tan(Math::Pi * std::min(cutoff / SampleRate, 0.45f));
        const float high = (input - (1 / resonance + gain) * first - second) / (1 + gain * (gain + 1 / resonance));
        const float band = gain * high + first;
        const float low = gain * band + second;
        first = gain * high + band;
        second = gain * band + low;
        return kind == Filter::LowPass ? low : kind == Filter::BandPass ? band : high;
    }

private:
    float first = 0;
    float second = 0;
};

float Envelope(const PatchLayer& layer, float time, float held) {
    // With an attack of 0 this is never true, so nothing is divided by 0.
    if (time < layer.attack) return time / layer.attack;
    const float level = layer.sustain + (1 - layer.sustain) * Fall(time - layer.attack, layer.decay);
    return layer.sustain > 0 && time > held ? level * Fall(time - held, layer.release) : level;
}

void AddLayer(const PatchLayer& layer, float noteHertz, float seconds, std::vector<float>& samples) {
    constexpr float VibratoHertz = 5.5f;
    constexpr float VibratoOnset = 0.3f;
    const float hertz = layer.hertz > 0 ? layer.hertz : noteHertz * layer.ratio;
    // A note shorter than its attack is held to the attack's end, so that the release starts from
    // the full level.
    const float held = std::max(seconds, layer.attack);
    const float length =
        layer.sustain > 0 ? held + layer.release * TailInDecays : layer.attack + layer.decay * TailInDecays;
    const auto first = static_cast<std::size_t>(layer.delay * SampleRate);
    const auto count = static_cast<std::size_t>(length * SampleRate);
    samples.resize(std::max(samples.size(), first + count));

    Oscillator oscillator(layer, hertz);
    TwoPoleFilter filter;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        const float level = Envelope(layer, time, held);
        const float wobble = layer.vibrato * Math::Clamp01(time / VibratoOnset) * std::sin(Turn * VibratoHertz * time);
        float sample = oscillator.Next(Swept(hertz, layer.sweep, time, layer.sweepTime) * (1 + wobble), level);
        if (layer.cutoff > 0) {
            const float cutoff = Swept(layer.cutoff, layer.cutoffSweep, time, layer.cutoffTime);
            sample = filter.Next(sample, layer.filter, cutoff, layer.resonance);
        }
        sample *= level;
        // Distorting after the envelope makes loud moments rougher than the fading tail.
        if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
        samples[first + i] += sample * layer.gain;
    }
}

}  // namespace

std::vector<float> Patch::Play(float hertz, float seconds) const {
    std::vector<float> samples;
    for (const PatchLayer& layer : layers) AddLayer(layer, hertz, seconds, samples);
    return samples;
}

}  // namespace bake
