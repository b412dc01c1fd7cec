#include "bake/sound/sound_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {
namespace {

void Put(std::string& bytes, std::uint32_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
}

/// The 32-bit number that lies `offset` bytes after `marker`; 0 when there is none.
float NumberAfter(std::string_view bytes, std::size_t marker, std::size_t offset) {
    if (marker == std::string_view::npos || marker + offset + 4 > bytes.size()) return 0;
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < 4; ++i)
        number |= std::uint32_t{static_cast<unsigned char>(bytes[marker + offset + i])} << (8 * i);
    return static_cast<float>(number);
}

}  // namespace

std::string EncodeWav(std::span<const float> samples, int channels, int rate) {
    constexpr int SampleSize = 2;
    constexpr int HeaderSize = 36;
    constexpr int FormatSize = 16;
    constexpr int PlainSamples = 1;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * SampleSize);

    std::string bytes = "RIFF";
    Put(bytes, HeaderSize + dataSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, FormatSize, 4);
    Put(bytes, PlainSamples, 2);
    Put(bytes, channels, 2);
    Put(bytes, rate, 4);
    Put(bytes, rate * channels * SampleSize, 4);
    Put(bytes, channels * SampleSize, 2);
    Put(bytes, 8 * SampleSize, 2);
    bytes += "data";
    Put(bytes, dataSize, 4);
    for (const float sample : samples) {
        Put(bytes, static_cast<std::uint32_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)), SampleSize);
    }
    return bytes;
}

float SoundFileSeconds(std::string_view bytes) {
    const bool isWav = bytes.starts_with("RIFF");
    // A WAV file states its bytes and its bytes per second; an Ogg file its rate and, on its last page, its samples.
    const float amount = isWav ? NumberAfter(bytes, bytes.find("data"), 4) : NumberAfter(bytes, bytes.rfind("OggS"), 6);
    const float rate =
        isWav ? NumberAfter(bytes, bytes.find("fmt "), 16) : NumberAfter(bytes, bytes.find("vorbis"), 11);
    return rate > 0 ? amount / rate : 0;
}

}  // namespace bake
