/*
 * Plays clips on SDL_mixer channels, decoding each file at its first use and keeping the result
 * until Close. The open flag guards each call to a channel, so without a device nothing reaches
 * the library.
 */
#include "platform/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "platform/base/log.h"
#include "platform/math/math.h"

namespace SoundDevice {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
// At 44100 samples per second, 512 samples are about 12 ms of sound.
constexpr int BufferSamples = 512;
constexpr float ShortestMusicSeconds = 4;

bool isOpen = false;
/// By file. Null for one that cannot be decoded.
std::map<std::string, Mix_Chunk*> decoded;

Mix_Chunk* Decode(const AudioClip& clip) {
    const auto [entry, isNew] = decoded.try_emplace(clip.file);
    // A failed decode stays in the map as null, so its error is logged once and the file is not
    // tried again.
    if (isNew) {
        entry->second = Mix_LoadWAV(clip.FilePath().c_str());
        if (!entry->second) Log::Error("The sound {} cannot be played: {}", clip.name, Mix_GetError());
    }
    return entry->second;
}

}  // namespace

bool Open() {
    isOpen =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Stereo, BufferSamples) == 0;
    if (isOpen) {
        Mix_AllocateChannels(ChannelCount);
    } else {
        Log::Warning("No sound device, so the game runs silent: {}", SDL_GetError());
    }
    return isOpen;
}

void Close() {
    if (!std::exchange(isOpen, false)) return;
    // The chunks must be freed before the mixer that they belong to is closed.
    for (const auto& entry : std::exchange(decoded, {})) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Play(int channel, const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = isOpen ? Decode(clip) : nullptr;
    if (!chunk) return;
    // A channel keeps the volume of its previous sound, so the new one is set before playing
    // starts.
    SetVolume(channel, volume);
    const bool repeats = loop || clip.length > ShortestMusicSeconds;
    Mix_PlayChannel(channel, chunk, repeats ? -1 : 0);
    // Must follow Mix_PlayChannel, which resets the channel's time limit. A 10-second clip repeats
    // endlessly but is cut off after 10000 ms.
    if (repeats && !loop) StopAfter(channel, clip.length);
}

void StopAfter(int channel, float seconds) {
    // At least 1 ms, since 0 would lift the limit instead of ending the sound.
    if (isOpen) Mix_ExpireChannel(channel, seconds == Math::Infinity ? -1 : std::max(1, Math::ToInt(seconds * 1000)));
}

void Stop(int channel) {
    if (isOpen) Mix_HaltChannel(channel);
}

void SetPaused(int channel, bool paused) {
    if (isOpen) (paused ? Mix_Pause : Mix_Resume)(channel);
}

void SetVolume(int channel, float volume) {
    if (isOpen) Mix_Volume(channel, Math::RoundToInt(Math::Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace SoundDevice
