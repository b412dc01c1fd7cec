/*
 * Tells code that knows only the FighterStatus interface which way a player's fighter faces, read
 * afresh from its mirror.
 */
#include "fighters/fighter_answers.h"

#include "core/battle_flow.h"
#include "core/fighter_status.h"
#include "fighters/controls_script.h"

namespace {

class FighterAnswers final : public FighterStatus {
public:
    std::optional<bool> FacesRight(int player) const override {
        const ControlsScript* fighter = Kordo::GetControlsScript(player);
        // An empty answer means no fighter, while false means one facing left.
        if (!fighter) return std::nullopt;
        return fighter->state.mirror <= 0;
    }
};

constinit const FighterAnswers answers;

}  // namespace

namespace Kordo {

void InstallFighterAnswers() { InstallFighterStatus(answers); }

}  // namespace Kordo
