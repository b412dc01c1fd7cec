/// Random numbers that are the same everywhere, and well mixed even for consecutive seeds.
#pragma once

#include <cstdint>

#include "platform/base/fields.h"

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    /// The generator of fight code. The frame loop reseeds it with the frame number; nothing that depends on drawing,
    /// sound or the local machine may draw from it.
    static Random& Fight();
    /// The generator of menus and story draws.
    static Random& Shared();
    /// A seed for a generator of one's own. It differs from run to run, unless SetRunSeed fixed the sequence.
    static std::uint64_t FreshSeed();
    /// A seed for what is only seen, such as particles or lightning. It comes from a sequence of its own, so that what
    /// a stage shows never changes the seeds that FreshSeed gives the computer players.
    static std::uint64_t SceneSeed();
    /// Makes Shared() and every later FreshSeed() and SceneSeed() repeatable.
    static void SetRunSeed(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    /// From 0 up to but excluding 1.
    float Value();
    /// From `low` up to but excluding `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high);

    KORDO_FIELDS(state)

private:
    std::uint64_t state = 0;
};
