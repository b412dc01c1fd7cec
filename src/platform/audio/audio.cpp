/*
 * Keeps the state of a fixed set of channels in real time and passes changes on to the sound
 * device. Play claims a channel and returns a voice, whose id leads back to it. Once a later sound
 * takes the channel, the ids differ and the old voice counts as ended.
 */
#include "platform/audio/audio.h"

#include <optional>
#include <utility>

#include "platform/audio/sound_device.h"
#include "platform/math/math.h"
#include "platform/scene/time.h"

namespace {

struct Channel {
    /// A voice's id is its serial number times the number of channels, plus its channel.
    std::uint64_t voiceId = 0;
    /// In real time. For a loop it is the end of some pass.
    float endsAt = 0;
    float length = 0;
    bool loop = false;
    std::optional<float> pausedAt;

    float Now() const { return pausedAt.value_or(Time::Real()); }
    // A default voice's id 0 matches an unused channel, so the id test makes it count as ended.
    // While paused, Now() stands still and the sound cannot end.
    bool IsBusy() const { return voiceId != 0 && (loop || Now() < endsAt); }
};

std::array<Channel, SoundDevice::ChannelCount> channels;
std::uint64_t voiceCount = 0;

// With 48 channels, the third voice on channel 5 has id 3 * 48 + 5 = 149, and 149 % 48 is 5.
int ChannelOf(std::uint64_t voiceId) { return static_cast<int>(voiceId % channels.size()); }

/// The channel whose sound ended longest ago, or with none free the one nearest to its end.
int ChooseChannel() {
    // False sorts before true: free channels go first, then sounds that play once, and loops last.
    const auto claim = [](const Channel& channel) {
        return std::tuple(channel.IsBusy(), channel.loop, channel.endsAt);
    };
    const auto weakest = std::min_element(channels.begin(), channels.end(),
                                          [&](const Channel& a, const Channel& b) { return claim(a) < claim(b); });
    return static_cast<int>(weakest - channels.begin());
}

}  // namespace

bool Voice::HasEnded() const { return channels[ChannelOf(id)].voiceId != id || !channels[ChannelOf(id)].IsBusy(); }

bool Voice::IsPlaying() const { return !HasEnded() && !channels[ChannelOf(id)].pausedAt; }

void Voice::Stop() const {
    if (HasEnded()) return;
    channels[ChannelOf(id)] = {};
    SoundDevice::Stop(ChannelOf(id));
}

void Voice::SetPaused(bool paused) const {
    Channel& channel = channels[ChannelOf(id)];
    if (HasEnded() || paused == channel.pausedAt.has_value()) return;
    if (paused) {
        channel.pausedAt = Time::Real();
    } else {
        // A sound due to end at 10, paused at 7 and resumed at 12, now ends at 15.
        channel.endsAt += Time::Real() - *std::exchange(channel.pausedAt, std::nullopt);
    }
    SoundDevice::SetPaused(ChannelOf(id), paused);
}

void Voice::SetVolume(float volume) const {
    if (!HasEnded()) SoundDevice::SetVolume(ChannelOf(id), volume);
}

void Voice::SetLooping(bool loop) const {
    Channel& channel = channels[ChannelOf(id)];
    // HasEnded must come first, or a stale voice would change the flag of the channel's new sound.
    if (HasEnded() || std::exchange(channel.loop, loop) == loop) return;
    // A 4-second loop begun at 0 has endsAt 4. Switched off at 10, it has Repeat(-6, 4) = 2
    // seconds left and ends at 12.
    channel.endsAt = channel.Now() + Math::Repeat(channel.endsAt - channel.Now(), channel.length);
    SoundDevice::StopAfter(ChannelOf(id), loop ? Math::Infinity : channel.endsAt - channel.Now());
}

namespace Audio {

void OpenDevice() { SoundDevice::Open(); }

void CloseDevice() { SoundDevice::Close(); }

Voice Play(const Ref<AudioClip>& clip, float volume, bool loop) {
    if (!clip) return {};
    const int channel = ChooseChannel();
    channels[channel] = {++voiceCount * channels.size() + channel, Time::Real() + clip->length, clip->length, loop};
    SoundDevice::Play(channel, *clip, volume, loop);

    const Voice voice(channels[channel].voiceId);
    OnVoiceStarted.Raise(*clip, voice);
    return voice;
}

}  // namespace Audio
