/// Starts each sound of a frame once, however often the frame is simulated, and stops those that were mispredicted.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/audio/audio.h"

struct RollbackSoundData {
    std::string Name;
    /// Set by whoever starts the sound. A voice, because by the time of a stop its source may be playing another.
    Voice audioSource;
    /// The last simulation that asked for it was a prediction.
    bool IsFake = false;
    /// A restore has undone that simulation, and none has asked for it since.
    bool isUndone = false;
};

class RollbackSoundMgr {
public:
    static RollbackSoundMgr& Ins();

    /// By frame, then by name.
    std::map<std::int64_t, std::map<std::string, RollbackSoundData>> SoundDict;

    /// True when the frame being applied has not started that sound yet: start it and store its voice in the entry.
    bool ChkAndAddSound(const std::string& aName, RollbackSoundData*& rSoundData);
    /// Settles a frame that was just played as confirmed.
    void ClearFrame(std::int64_t aFrame);
    /// Notes that the frames from that one on were undone.
    void UndoFrom(std::int64_t firstFrame);
    /// Settles every frame before that one as it was simulated last.
    void AcceptBefore(std::int64_t endFrame);
    void Clear() { SoundDict.clear(); }
};
