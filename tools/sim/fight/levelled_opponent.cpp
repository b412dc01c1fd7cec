/*
 * Lets two computer players fight at different levels although the config holds one selected
 * difficulty. `Install` replaces a side's computer player with this class, and each override puts
 * its own level in the config just for the length of the `RuleBasedAI` call.
 */
#include "sim/fight/levelled_opponent.h"

#include "core/ai_settings.h"
#include "core/config.h"
#include "core/players.h"
#include "fighters/ai/computer_players.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "platform/scene/scene_object.h"

namespace {

/// Selects a level for as long as it lives.
class LevelScope {
public:
    // The level's enum value is the index into `difficultySettings`, so that list must keep the
    // enum's order.
    explicit LevelScope(AIDifficultyLevel level)
        : before(std::exchange(Kordo::config->aiOptions.selectedDifficulty,
                               Kordo::config->aiOptions.difficultySettings.at(static_cast<std::size_t>(level)))) {}
    ~LevelScope() { Kordo::config->aiOptions.selectedDifficulty = before; }
    LevelScope(const LevelScope&) = delete;
    LevelScope& operator=(const LevelScope&) = delete;

private:
    const Ref<AIDifficultySettings> before;
};

}  // namespace

void LevelledOpponent::Install(int player, AIDifficultyLevel level) {
    KordoController& controller = *Kordo::GetController(player);
    auto* opponent = controller.Object().Add<LevelledOpponent>();
    opponent->level = level;
    opponent->SetPlayer(player);
    // The old computer player has to be fetched and destroyed while the controller still points to
    // it.
    controller.cpuController()->Destroy();
    controller.SetCpuController(opponent);
    // The setup of the AI also runs under this player's level.
    const LevelScope scope(level);
    Kordo::SetFuzzyAI(player, Kordo::GetPlayer(player));
}

void LevelledOpponent::DoUpdate() {
    const LevelScope scope(level);
    RuleBasedAI::DoUpdate();
}

void LevelledOpponent::DoFixedUpdate() {
    const LevelScope scope(level);
    RuleBasedAI::DoFixedUpdate();
}

void LevelledOpponent::OnGameBegin() {
    const LevelScope scope(level);
    RuleBasedAI::OnGameBegin();
}
