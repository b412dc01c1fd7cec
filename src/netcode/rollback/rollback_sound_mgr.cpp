/*
 * Logs the sounds of each simulated frame so that playing it again does not start them twice.
 * ChkAndAddSound enters a sound or refreshes its entry, UndoFrom marks entries after a restore,
 * and a new request clears the mark. AcceptBefore stops what is still marked and drops the frames,
 * while ClearFrame settles a single frame by IsFake.
 */
#include "netcode/rollback/rollback_sound_mgr.h"

#include "netcode/flux_capacitor.h"

namespace {

/// The announcer's call comes in every version of the round's start, so it is never cut off.
constexpr std::string_view UnstoppableSound = "Fight";

void Silence(const RollbackSoundData& sound) {
    if (sound.Name != UnstoppableSound) sound.audioSource.Stop();
}

}  // namespace

RollbackSoundMgr& RollbackSoundMgr::Ins() {
    static RollbackSoundMgr instance;
    return instance;
}

bool RollbackSoundMgr::ChkAndAddSound(const std::string& aName, RollbackSoundData*& rSoundData) {
    const FluxCapacitor& loop = *Kordo::fluxCapacitor;
    // An existing entry is left in place with its voice, so the second request for a name in one
    // frame returns false.
    const auto [entry, isNew] = SoundDict[loop.GetNowApplyFrame()].try_emplace(aName);
    rSoundData = &entry->second;
    rSoundData->Name = aName;
    rSoundData->IsFake = loop.IsPredictedFrame();
    rSoundData->isUndone = false;
    return isNew;
}

void RollbackSoundMgr::ClearFrame(std::int64_t aFrame) {
    const auto frame = SoundDict.find(aFrame);
    if (frame == SoundDict.end()) return;
    for (const auto& [name, sound] : frame->second) {
        // A confirmed run that asked for the sound has set IsFake to false, so one still fake was
        // only predicted.
        if (sound.IsFake) Silence(sound);
    }
    SoundDict.erase(frame);
}

void RollbackSoundMgr::UndoFrom(std::int64_t firstFrame) {
    for (auto frame = SoundDict.lower_bound(firstFrame); frame != SoundDict.end(); ++frame) {
        for (auto& [name, sound] : frame->second) sound.isUndone = true;
    }
}

void RollbackSoundMgr::AcceptBefore(std::int64_t endFrame) {
    // The map is ordered by frame, so the oldest comes first: an endFrame of 10 settles frames up
    // to 9.
    while (!SoundDict.empty() && SoundDict.begin()->first < endFrame) {
        for (const auto& [name, sound] : SoundDict.begin()->second) {
            if (sound.isUndone) Silence(sound);
        }
        SoundDict.erase(SoundDict.begin());
    }
}
