/*
 * Keeps the selected difficulty in the configuration and the player's own choice in the stored
 * preferences, as an index into the configured list. A training level changes the selection but
 * not the stored index, and a flag remembers that it is in force. Ending the training level reads
 * the index back. The configuration must be set before any of these calls.
 */
#include "core/ai_settings.h"

#include "core/config.h"
#include "core/stored_keys.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/base/lists.h"

namespace Kordo {
namespace {

bool isTrainingLevelSelected = false;

// Empty entries are skipped and the first match wins. Null when no entry has that level.
Ref<AIDifficultySettings> FindDifficulty(AIDifficultyLevel level) {
    for (const Ref<AIDifficultySettings>& settings : config->aiOptions.difficultySettings) {
        if (settings && settings->difficultyLevel == level) return settings;
    }
    return nullptr;
}

// Writes the settings and their level together so that the two agree. Null leaves the earlier
// selection in force.
void Select(const Ref<AIDifficultySettings>& settings) {
    if (!settings) return;
    config->aiOptions.selectedDifficulty = settings;
    config->aiOptions.selectedDifficultyLevel = settings->difficultyLevel;
}

}  // namespace

void SetAIEngine(AIEngine engine) { config->aiOptions.engine = engine; }
AIEngine GetAIEngine() { return config->aiOptions.engine; }

// For a level that is not configured the search gives null, and the other overload then changes
// neither the selection nor the stored index.
void SetAIDifficulty(AIDifficultyLevel level) { SetAIDifficulty(FindDifficulty(level)); }

void SetAIDifficulty(const Ref<AIDifficultySettings>& settings) {
    if (!settings) return;
    Select(settings);
    isTrainingLevelSelected = false;
    // Settings from outside the list are selected but not stored. As the position is what is
    // stored, reordering the list changes what an existing index selects.
    const int index = IndexOf(config->aiOptions.difficultySettings, settings);
    if (index >= 0) PlayerPrefsMgr::SetInt(DifficultyLevelKey, index);
}

void SetTrainingAIDifficulty(AIDifficultyLevel level) {
    Select(FindDifficulty(level));
    isTrainingLevelSelected = true;
}

void RestoreStoredAIDifficulty() {
    const auto& configured = config->aiOptions.difficultySettings;
    const int index = PlayerPrefsMgr::GetInt(DifficultyLevelKey, -1);
    // With three entries, a stored 2 selects the last one, while -1 (nothing stored) or 3 falls
    // back to the initial level. Going through SetAIDifficulty also clears the training flag and
    // stores the index again.
    SetAIDifficulty(HasIndex(configured, index) ? configured[index] : FindDifficulty(Init_AIDifficulty));
}

void EndTrainingAIDifficulty() {
    if (isTrainingLevelSelected) RestoreStoredAIDifficulty();
}

Ref<AIDifficultySettings> GetAIDifficulty() { return config->aiOptions.selectedDifficulty; }

}  // namespace Kordo
