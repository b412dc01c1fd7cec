/// The synthesiser. A patch is a few layers, each an oscillator through a filter and an envelope.
#pragma once

#include <vector>

#include "platform/base/enum.h"
#include "platform/base/fields.h"

namespace bake {

inline constexpr int SampleRate = 32000;

KORDO_ENUM(Wave, Sine, Triangle, Saw, Square, Noise, Pluck);
KORDO_ENUM(Filter, LowPass, BandPass, HighPass);

/// Times are in seconds. A sweep starts at that multiple of its value and settles over its time.
struct PatchLayer {
    Wave wave = Wave::Sine;
    /// A fixed pitch in hertz; at 0 the layer plays the note, times `ratio`.
    float hertz = 0;
    float ratio = 1;
    float sweep = 1;
    float sweepTime = 0.05f;
    /// Both as fractions of the pitch. A detuned layer has three oscillators.
    float detune = 0;
    float vibrato = 0;
    /// Phase modulation by a sine at this multiple of the pitch, fading with the layer: bells and gongs.
    float metalRatio = 0;
    float metal = 0;

    Filter filter = Filter::LowPass;
    /// In hertz; 0 for no filter.
    float cutoff = 0;
    float cutoffSweep = 1;
    float cutoffTime = 0.1f;
    float resonance = 0.8f;
    float drive = 0;

    float delay = 0;
    float attack = 0.002f;
    float decay = 0.2f;
    /// The level that a held note keeps. At 0 the layer rings out whatever the note's length.
    float sustain = 0;
    float release = 0.06f;
    float gain = 1;

    KORDO_FIELDS(wave, hertz, ratio, sweep, sweepTime, detune, vibrato, metalRatio, metal, filter, cutoff, cutoffSweep,
                 cutoffTime, resonance, drive, delay, attack, decay, sustain, release, gain)
};

struct Patch {
    std::vector<PatchLayer> layers;
    KORDO_FIELDS(layers)

    /// One note, with its tail.
    std::vector<float> Play(float hertz, float seconds) const;
};

}  // namespace bake
