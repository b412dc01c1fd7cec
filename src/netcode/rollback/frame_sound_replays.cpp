/*
 * Connects the sound effects to RollbackSoundMgr. The voice handed out is the one inside the
 * manager's entry, so what the caller stores there is what the manager can later stop.
 */
#include "netcode/rollback/frame_sound_replays.h"

#include "core/seams/sound_replays.h"
#include "netcode/rollback/rollback_sound_mgr.h"

namespace {

class FrameSoundReplays final : public SoundReplays {
public:
    bool ChkAndAddSound(const std::string& clipName, Voice*& voice) override {
        RollbackSoundData* record = nullptr;
        const bool isNew = RollbackSoundMgr::Ins().ChkAndAddSound(clipName, record);
        voice = record ? &record->audioSource : nullptr;
        return isNew;
    }
};

}  // namespace

namespace Kordo {

void InstallFrameSoundReplays() {
    static FrameSoundReplays replays;
    InstallSoundReplays(replays);
}

}  // namespace Kordo
