/*
 * Keeps a pointer to the installed factory, which must therefore outlive each later call of
 * MakeHudSnapshot.
 */
#include "netcode/rollback/hud_snapshot.h"

namespace {

const HudSnapshots* installed = nullptr;

}  // namespace

namespace Kordo {

std::unique_ptr<HudSnapshot> MakeHudSnapshot() { return installed ? installed->Make() : nullptr; }
void InstallHudSnapshots(const HudSnapshots& snapshots) { installed = &snapshots; }

}  // namespace Kordo
