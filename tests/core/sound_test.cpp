/*
 * Exercises music, sound effects and stored volumes through the Kordo audio calls. The fixture
 * creates a camera object, starts the audio system and appends the name of every clip that starts
 * to one string, so a test can read the order and number of starts as text.
 */
#include "core/sound.h"

#include "core_fixture.h"
#include "foundation/player_prefs_mgr.h"

namespace {

class Sound : public CoreTest {
protected:
    Sound() {
        SceneObject::Create("Main Camera");
        Kordo::InitializeAudioSystem();
        Audio::OnVoiceStarted.Subscribe([this](const AudioClip& clip, Voice) { started += clip.name; });
    }

    static Ref<AudioClip> Clip(const char* name) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        clip->length = 1;
        return clip;
    }

    std::string started;
};

TEST_F(Sound, ATrackRestartsOnlyWhenItChangesOrWasSilent) {
    Kordo::PlayMusic(Clip("a"), true);
    Kordo::PlayMusic(Clip("a"), false);
    Kordo::SetMusic(true);
    // Ninety frames outlast the one-second clip, so the track must have gone on past its end.
    RunFrames(90);
    EXPECT_TRUE(Kordo::IsPlayingMusic());

    Kordo::SetMusic(false);
    Kordo::PlayMusic(Clip("b"), true);
    EXPECT_FALSE(Kordo::IsPlayingMusic());
    Kordo::SetMusic(true);
    EXPECT_EQ(started, "ab");
}

TEST_F(Sound, ASourceIsReusedOnlyOnceItIsSilent) {
    Kordo::PlaySound(Clip("a"));
    Kordo::ReturnFinishedSoundSources();
    Kordo::PlaySound(Clip("b"));
    RunFrames(70);
    // At the first return "a" still sounds, so "b" needs a second source. By now both are over and
    // "c" takes one of the two, which gives three starts from two components.
    Kordo::ReturnFinishedSoundSources();
    Kordo::PlaySound(Clip("c"));
    Kordo::SetSoundFX(false);
    Kordo::PlaySound(Clip("d"));
    EXPECT_EQ(started, "abc");
    EXPECT_EQ(Kordo::AudioSourceObj->Components().size(), 2u);

    Kordo::ClearAudioSourceList();
    RunFrames(1);
    EXPECT_TRUE(Kordo::AudioSourceObj->Components().empty());
}

TEST_F(Sound, StoredVolumesAreClampedAndCountOnlyWhereTheConfigurationSaysSo) {
    PlayerPrefsMgr::SetFloat("MusicVolume", 40);
    Config().AudioData_Type = AudioDataType::UserData;
    Kordo::RestoreSoundOptions();
    EXPECT_EQ(Kordo::musicAudioSource->volume, 1);
    EXPECT_EQ(Kordo::GetSoundFXVolume(), 0.6f);

    Config().AudioData_Type = AudioDataType::Kordo;
    Config().SoundScale = 0.25f;
    Kordo::RestoreSoundOptions();
    // The stored 40 no longer matters here: the volume is SoundScale alone.
    Kordo::PlaySound(Clip("a"));
    EXPECT_EQ(Kordo::soundsAudioSource->volume, 0.25f);
}

}  // namespace
