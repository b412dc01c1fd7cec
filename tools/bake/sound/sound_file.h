/// Sound files: writing ours, and measuring anyone's.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace bake {

/// A 16-bit WAV file of interleaved samples within -1..1.
std::string EncodeWav(std::span<const float> samples, int channels, int rate);
/// The length of a WAV or Ogg Vorbis file; 0 for anything else.
float SoundFileSeconds(std::string_view bytes);

}  // namespace bake
