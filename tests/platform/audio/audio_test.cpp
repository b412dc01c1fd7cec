/*
 * Plays sounds through one source and checks when they end, with and without an audio device.
 * PlayOneShot and Play hand out voices, and the tests ask those voices or the source whether sound
 * goes on while RunFrames moves the clock. The last two tests open the content and look at sound
 * files: a damaged one must cost a single warning, and the shipped ones must have a sensible
 * loudness.
 */
#include "platform/audio/audio_source.h"
#include "platform/base/files.h"
#include "platform/content/content.h"
#include "support/runtime_fixture.h"

namespace {

class Sound : public RuntimeTest {
protected:
    // One second, or 60 frames; the frame counts below rest on it.
    Sound() { second->length = 1; }

    const Ref<AudioClip> second = std::make_shared<AudioClip>();
    AudioSource* source = SceneObject::Create("Speaker")->Add<AudioSource>();
};

TEST_F(Sound, WithoutADeviceSoundsEndOnTimeEvenInPause) {
    Time::SetScale(0);
    const Voice voice = source->PlayOneShot(second);
    // 30 frames before the pause and 29 after it make 59 of the 60, so the sound still plays; the
    // 120 paused frames do not count. Two more frames end it. The time scale of 0 does not hold
    // sounds up.
    RunFrames(30);
    source->Pause();
    RunFrames(120);
    source->Resume();
    RunFrames(29);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(2);
    EXPECT_TRUE(voice.HasEnded());
}

TEST_F(Sound, ALoopOutlastsAnyNumberOfOneShotsAndStaleVoices) {
    const Voice stale = source->PlayOneShot(second);
    stale.Stop();
    source->clip = second;
    const Voice music = source->Play();
    // Set after Play, so the flag has to be heeded while the voice is sounding.
    source->loop = true;
    RunFrames(200);
    for (int i = 0; i < 200; ++i) source->PlayOneShot(second);
    // A voice kept past its end must not stop a sound that started later, such as the music.
    stale.Stop();
    EXPECT_TRUE(music.IsPlaying());
    source->Object().SetActive(false);
    EXPECT_TRUE(music.HasEnded());
}

TEST_F(Sound, ADamagedFileIsNamedOnceAndHarmless) {
    // SDL reads this variable when it picks a driver, so it has to be set before the device is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    OpenContent();
    Audio::OpenDevice();
    second->name = "Broken";
    second->file = "../builtin.package";
    source->PlayOneShot(second);
    source->PlayOneShot(second);
    source->PlayOneShot(Content::Load<AudioClip>("audio/ui/select"));
    Audio::CloseDevice();
    // One warning for two plays also shows that the sound that is in order added none.
    EXPECT_EQ(log.Lines(Log::Level::Warning).size(), 1u);
    EXPECT_EQ(log.Count("Broken"), 1);
}

TEST_F(Sound, NoShippedSoundIsSilentOrClips) {
    constexpr std::size_t HeaderBytes = 44;
    OpenContent();
    std::set<std::string> names;
    for (const std::string& id : Content::List("audio/")) {
        const Ref<AudioClip> clip = Content::Load<AudioClip>(id);
        const std::string bytes = Files::Read(clip->FilePath()).value();
        int peak = 0;
        // Samples are 16 bits wide with the low byte first, so the odd offsets hold the signed
        // upper halves, on a scale of 128. The cast matters because plain char is unsigned on some
        // platforms.
        for (std::size_t i = HeaderBytes + 1; i < bytes.size(); i += 2)
            peak = std::max(peak, std::abs(static_cast<signed char>(bytes[i])));
        EXPECT_TRUE(peak > 12 && peak < 124) << id << " peaks at " << peak << " of 128";
        EXPECT_TRUE(names.insert(clip->name).second) << id;
    }
    EXPECT_TRUE(names.contains("Fight"));
}

}  // namespace
