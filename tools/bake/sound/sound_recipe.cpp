/*
 * Turns a score into a WAV file and the clip that refers to it. A fault in reading the score stops
 * the job before anything is played. Otherwise each track's text is split into words and walked
 * step by step, and its notes are synthesised and added to one shared mix, which is then encoded
 * and measured. The score alone turns degrees into pitches and beats into sample positions, so all
 * tracks agree on them.
 */
#include "bake/sound/sound_recipe.h"

#include <fmt/core.h>

#include "bake/sound/mix.h"
#include "bake/sound/patch.h"
#include "bake/sound/sound_file.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/content/reflection.h"

namespace bake {
namespace {

constexpr int BeatsPerBar = 4;
constexpr int BarsPerSection = 4;
constexpr int Octave = 12;

struct Track : Patch {
    /// One word for each step: a degree of the scale ("0", "-3", several as "0,2,4"), a stroke ("x", soft "o"), a held
    /// note ("-") or a rest ("."). "|" is only for the eye. In a loop the words repeat to its end.
    std::string notes = "x";
    int stepsPerBeat = 4;
    int octave = 0;
    /// The degrees count from each bar's chord.
    bool followsChords = false;
    /// One character for every four bars, repeating; the track rests at a ".".
    std::string sections = "x";
    float gain = 1;
    float pan = 0;
    float reverb = 0.1f;
    KORDO_FIELDS_WITH_BASE(Patch, notes, stepsPerBeat, octave, followsChords, sections, gain, pan, reverb)
};

struct Score {
    /// Beats per minute.
    float tempo = 120;
    /// Semitones above the A of 440 Hz.
    int key = -12;
    std::vector<int> scale{0, 2, 3, 5, 7, 8, 10};
    /// The degree under each bar, repeating.
    std::vector<int> chords{0};
    /// The length of a loop; 0 for a sound that plays once.
    int bars = 0;
    /// The peak, 0..1.
    float level = 0.8f;
    std::map<std::string, Track> tracks;
    KORDO_FIELDS(tempo, key, scale, chords, bars, level, tracks)

    float Hertz(int degree) const {
        // Floor, where integer division would round towards 0, keeps the index in range for
        // negative degrees: with the default scale and key, -1 gives octave -1 and index 6, so -12
        // - 12 + 10 = -14 semitones, about 196 Hz.
        const int octave = Math::FloorToInt(static_cast<float>(degree) / static_cast<float>(scale.size()));
        const int semitones = key + octave * Octave + scale[degree - octave * Count(scale)];
        return 440 * std::exp2(static_cast<float>(semitones) / Octave);
    }
    std::size_t SampleAt(double beat) const { return static_cast<std::size_t>(beat * 60 / tempo * SampleRate); }
};

class TrackPlayer {
public:
    TrackPlayer(const Score& score, const Track& track, Job& job) : score(score), track(track), job(job) {
        words = Split(ReplaceAll(track.notes, "\n", " "), ' ');
        std::erase_if(words, [](const std::string& word) { return word.empty() || word == "|"; });
    }

    void PlayInto(Mix& mix) {
        // The number of words, of sections and of steps per beat are all divisors further down, so
        // none may be 0.
        if (words.empty() || track.sections.empty() || track.stepsPerBeat <= 0)
            return job.reader.Fail(job.source, "a track is empty");
        const int stepsPerBar = track.stepsPerBeat * BeatsPerBar;
        const int stepCount = score.bars > 0 ? score.bars * stepsPerBar : Count(words);
        for (int step = 0; step < stepCount; ++step) {
            const int bar = step / stepsPerBar;
            const std::string& word = WordAt(step);
            // The section is looked up only where a note starts, so a held note rings on into a
            // resting section. With sections "x.", bars 0 to 3 play and 4 to 7 rest.
            if (word == "." || word == "-" || track.sections[bar / BarsPerSection % Count(track.sections)] == '.')
                continue;
            // A hold that reaches the last step ends there and does not go on at the start of the
            // loop.
            int length = 1;
            while (step + length < stepCount && WordAt(step + length) == "-") ++length;
            PlayWord(word, step, length, track.followsChords ? score.chords[bar % Count(score.chords)] : 0, mix);
        }
    }

private:
    // The words wrap without regard to bars: three words against 16 steps shift by one step each
    // bar.
    const std::string& WordAt(int step) const { return words[step % Count(words)]; }

    void PlayWord(const std::string& word, int step, int length, int chord, Mix& mix) {
        constexpr float SoftStroke = 0.45f;
        for (const std::string& piece : Split(word, ',')) {
            const std::optional<int> degree = piece == "x" || piece == "o" ? 0 : ParseInt(piece);
            if (!degree) return job.reader.Fail(job.source, fmt::format("\"{}\" is no note", word));
            // The chord is added as a degree, before the pitch is worked out, so the note stays in
            // the scale: degree 2 over chord 4 plays degree 6.
            mix.Add(Note(*degree + chord, length), score.SampleAt(static_cast<double>(step) / track.stepsPerBeat),
                    track.gain * (piece == "o" ? SoftStroke : 1), track.pan, track.reverb);
        }
    }

    const std::vector<float>& Note(int degree, int steps) {
        // A repeated note is synthesised once. Octave and tempo can stay out of the key, as they
        // do not change within a track.
        std::vector<float>& note = played[{degree, steps}];
        const float seconds = static_cast<float>(steps) / static_cast<float>(track.stepsPerBeat) * 60 / score.tempo;
        if (note.empty()) note = track.Play(score.Hertz(degree + track.octave * Count(score.scale)), seconds);
        return note;
    }

    const Score& score;
    const Track& track;
    Job& job;
    std::vector<std::string> words;
    std::map<std::pair<int, int>, std::vector<float>> played;
};

}  // namespace

void BakeSound(Job& job) {
    Score score;
    Read(score, job.source, job.reader);
    if (score.scale.empty() || score.chords.empty() || score.tempo <= 0)
        job.reader.Fail(job.source, "the score is incomplete");
    if (!job.reader.Faults().empty()) return;

    Mix mix;
    for (const auto& track : score.tracks) TrackPlayer(score, track.second, job).PlayInto(mix);
    // With 0 bars the loop length is 0, which Finish takes as a sound that plays once; 4 bars at
    // 120 beats per minute are 16 beats, or 256000 samples.
    const std::string wav = EncodeWav(mix.Finish(score.level, score.SampleAt(score.bars * BeatsPerBar)), 2, SampleRate);

    Node clip;
    clip.Set("file", job.WriteMedia(job.id + ".wav", wav));
    clip.Set("length", Write(SoundFileSeconds(wav)));
    job.Emit(job.id, "AudioClip", std::move(clip));
}

}  // namespace bake
