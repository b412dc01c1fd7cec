/// What a snapshot keeps of the HUD, which lives above the frame loop. The HUD installs how its part of a snapshot is
/// made; until then there is no HUD to keep, and a snapshot keeps nothing of it.
#pragma once

#include <memory>

/// One snapshot's copy of the HUD. It keeps its memory from one save to the next.
class HudSnapshot {
public:
    HudSnapshot() = default;
    virtual ~HudSnapshot() = default;
    HudSnapshot(const HudSnapshot&) = delete;
    HudSnapshot& operator=(const HudSnapshot&) = delete;

    /// Both skip a HUD that is not in the scene.
    virtual void Save() = 0;
    virtual void Restore() const = 0;
};

class HudSnapshots {
public:
    virtual std::unique_ptr<HudSnapshot> Make() const = 0;

protected:
    HudSnapshots() = default;
    ~HudSnapshots() = default;
    HudSnapshots(const HudSnapshots&) = default;
    HudSnapshots& operator=(const HudSnapshots&) = default;
};

namespace Kordo {

/// Null until the HUD has installed its snapshots.
std::unique_ptr<HudSnapshot> MakeHudSnapshot();
/// Stays installed for the rest of the run.
void InstallHudSnapshots(const HudSnapshots& snapshots);

}  // namespace Kordo
