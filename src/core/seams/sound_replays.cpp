/*
 * Gives sound playback its replay check through one pointer, whose default lets every sound start.
 */
#include "core/seams/sound_replays.h"

namespace {

class NeverReplayed final : public SoundReplays {
public:
    bool ChkAndAddSound(const std::string& /*clipName*/, Voice*& voice) override {
        // PlaySound writes the new voice through any non-null pointer, so null means nothing is
        // recorded.
        voice = nullptr;
        return true;
    }
};

constinit NeverReplayed neverReplayed;
constinit SoundReplays* installed = &neverReplayed;

}  // namespace

namespace Kordo {

SoundReplays& Replays() { return *installed; }
void InstallSoundReplays(SoundReplays& replays) { installed = &replays; }

}  // namespace Kordo
