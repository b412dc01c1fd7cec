/*
 * Saves and restores through two snapshots and tracks which frames are confirmed. DoAction picks
 * the snapshot and the direction from one number, and ChangeBackData promotes the second snapshot
 * once its frames are confirmed.
 */
#include "netcode/rollback/rollback_mgr.h"

#include "netcode/rollback/rollback_data.h"

RollbackMgr& RollbackMgr::Ins() {
    static RollbackMgr instance;
    return instance;
}

RollbackMgr::RollbackMgr()
    : backData1(std::make_unique<RRollbackData>()), backData2(std::make_unique<RRollbackData>()) {}

RollbackMgr::~RollbackMgr() = default;

void RollbackMgr::DoAction(int aAct) {
    if (aAct < 0) return;
    // Act 3 is at least 2 and odd, so it restores backData2; act 0 saves backData1.
    backData = (aAct >= SaveAhead ? backData2 : backData1).get();
    if (aAct % 2 == 0) return backData->Save();
    backData->Restore();
    ++restoreCount;
}

void RollbackMgr::ChangeBackData() {
    backData = nullptr;
    std::swap(backData1, backData2);
    // The new base stands just after PlayFrame_BackData2, so if that was 9, frame 10 is the first
    // unconfirmed one.
    PlayFrame = PlayFrame_BackData2 + 1;
}

void RollbackMgr::Clear() {
    UseFrameNum = 0;
    PlayFrame_BackData2 = 0;
    IsHaveBackData2 = false;
    IsUse = false;
    PlayFrame = 0;
}
