/*
 * Keeps the one pointer behind Fighters(), which starts at an object without answers.
 */
#include "core/fighter_status.h"

namespace {

class NoFighters final : public FighterStatus {
public:
    std::optional<bool> FacesRight(int /*player*/) const override { return std::nullopt; }
};

// constinit sets both before any dynamic initialisation, so even an early static initialiser finds
// a valid target.
constinit const NoFighters noFighters;
constinit const FighterStatus* installed = &noFighters;

}  // namespace

namespace Kordo {

const FighterStatus& Fighters() { return *installed; }
void InstallFighterStatus(const FighterStatus& status) { installed = &status; }

}  // namespace Kordo
