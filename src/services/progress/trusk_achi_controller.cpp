/*
 * Checks a character's name against a fixed list of guests and logs a hint for other names. For a
 * guest it just makes sure that the SteamAchi instance exists.
 */
#include "services/progress/trusk_achi_controller.h"

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "services/progress/steam_achi.h"

TruskAchiController& TruskAchiController::Instance() {
    static TruskAchiController instance;
    return instance;
}

void TruskAchiController::UnlockCharacterFinishedArcade(const std::string& characterName) const {
    static const std::vector<std::string> guests = {"Sevrin", "Talmor", "Yurika", "Dorvash", "Nemeia", "Quillon"};
    if (!HasItem(guests, characterName)) return Log::Info("Please check character name is current!");
    SteamAchi::Instance();
}
