/*
 * Adds a fixed step to a 64-bit state and hashes it for each number, so the seed alone decides the
 * sequence. Two separate sources hand out seeds; both start from the device until a run seed
 * replaces them.
 */
#include "platform/math/random.h"

#include <random>

namespace {

std::uint64_t DeviceSeed() { return std::uint64_t{std::random_device()()} << 32 | std::random_device()(); }

Random& SeedSource() {
    static Random source(DeviceSeed());
    return source;
}

Random& SceneSeedSource() {
    static Random source(DeviceSeed());
    return source;
}

std::uint64_t Mix(std::uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

}  // namespace

Random& Random::Fight() {
    static Random generator;
    return generator;
}

Random& Random::Shared() {
    static Random generator(FreshSeed());
    return generator;
}

std::uint64_t Random::FreshSeed() { return SeedSource().Next(); }

std::uint64_t Random::SceneSeed() { return SceneSeedSource().Next(); }

void Random::SetRunSeed(std::uint64_t seed) {
    // Fetched before the sources are reseeded: its first use draws a seed, which would otherwise
    // shift the repeatable sequence by one.
    Random& shared = Shared();
    SeedSource().Seed(seed);
    SceneSeedSource().Seed(~seed);
    shared.Seed(FreshSeed());
}

void Random::Seed(std::uint64_t seed) { state = Mix(seed); }

std::uint64_t Random::Next() {
    constexpr std::uint64_t GoldenRatio = 0x9e3779b97f4a7c15;
    return Mix(state += GoldenRatio);
}

float Random::Value() {
    constexpr int FloatBits = 24;
    return static_cast<float>(Next() >> (64 - FloatBits)) / (1 << FloatBits);
}

int Random::Range(int low, int high) {
    // Drawn before the test, so that an empty range advances the state just as a full one does.
    const std::uint64_t bits = Next();
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(bits % span));
}

float Random::Range(float low, float high) { return low + (high - low) * Value(); }
