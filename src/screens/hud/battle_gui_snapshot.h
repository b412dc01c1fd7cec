/// The battle HUD's part of a rollback snapshot: the life bars, their flashes, the combo counts and the alerts.
#pragma once

/// Once, where the HUD's types are registered.
void InstallBattleGUISnapshots();
