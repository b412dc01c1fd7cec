/// What the folders below fighters may ask about the two fighters, without depending on them. The fighters install
/// their answers at start-up; until then there is no fighter to ask about.
#pragma once

#include <optional>

class FighterStatus {
public:
    /// Whether that player's fighter faces right, towards greater x; nothing while that player has no fighter.
    virtual std::optional<bool> FacesRight(int player) const = 0;

protected:
    FighterStatus() = default;
    ~FighterStatus() = default;
    FighterStatus(const FighterStatus&) = default;
    FighterStatus& operator=(const FighterStatus&) = default;
};

namespace Kordo {

const FighterStatus& Fighters();
/// The answers stay installed for the rest of the run.
void InstallFighterStatus(const FighterStatus& status);

}  // namespace Kordo
