/// The state of a prediction, and the two snapshots that can undo it.
#pragma once

#include <cstdint>
#include <memory>

struct RRollbackData;

class RollbackMgr {
public:
    /// Even numbers save and odd ones restore; from 2 on they mean the second snapshot.
    enum Act { SaveBase = 0, RestoreBase = 1, SaveAhead = 2, RestoreAhead = 3 };

    static RollbackMgr& Ins();
    RollbackMgr();
    ~RollbackMgr();

    /// The snapshot of the last DoAction.
    RRollbackData* backData = nullptr;
    /// The match just before PlayFrame.
    std::unique_ptr<RRollbackData> backData1;
    /// The match just after PlayFrame_BackData2. It becomes the base once the peer confirms the frames up to there.
    std::unique_ptr<RRollbackData> backData2;
    std::int64_t PlayFrame_BackData2 = 0;
    bool IsHaveBackData2 = false;
    /// The match is ahead of the confirmed frames: it stands after frame PlayFrame + UseFrameNum - 1.
    bool IsUse = false;
    int UseFrameNum = 0;
    /// A predicted frame ended the round; nothing more is predicted until it is resolved.
    bool IsFakeGameEnd = false;
    /// The first unconfirmed frame.
    std::int64_t PlayFrame = 0;
    /// Restores since the program started.
    int restoreCount = 0;

    void DoAction(int aAct);
    /// Makes the second snapshot the base.
    void ChangeBackData();
    void Clear();
};
