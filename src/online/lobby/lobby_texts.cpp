/*
 * Overwrites the lobby's tables of choices and the messages in NetworkMsg with a screen's language
 * strings, looked up by id. These variables are shared by the whole program, so the latest call to
 * Translate decides what later readers such as RuleText see.
 */
#include "online/lobby/lobby_texts.h"

#include "input/ui/kordo_screen.h"
#include "online/network_msg.h"
#include "platform/base/strings.h"

namespace LobbyTexts {

void Translate(const KordoScreen& screen) {
    screen.ChangeStringLanguage("AreaShowStr", AreaShowStr);
    screen.ChangeStringLanguage("QualityShowStr", QualityShowStr);
    screen.ChangeStringLanguage("StateShowStr", StateShowStr);
    screen.ChangeStringLanguage("WaitShowStr", WaitShowStr);
    screen.ChangeStringLanguage("RegionServerStr", RegionServerStr);

    using namespace NetworkMsg;
    // The pairs hold references, so writing through them changes the variables in NetworkMsg; with
    // plain strings only copies would be translated.
    const std::pair<const char*, std::string&> texts[] = {
        {"PasswordShowStr", PasswordShowStr},
        {"WrongPassword", WrongPassword},
        {"JoinFailed", JoinFailed},
        {"CreateRoomFailed", CreateRoomFailed},
        {"Player1Offline", Player1Offline},
        {"Player2Offline", Player2Offline},
        {"NetworkDisconnection", NetworkMsg::NetworkDisconnection},
        {"KickedOut", KickedOut},
        {"PlayerExit", PlayerExit},
        {"NotConnect", NotConnect},
        {"NotLoginSteam", NotLoginSteam},
        {"NeedUpdate", NeedUpdate},
        {"PlayerFull", PlayerFull},
        {"AuthenticateFail", AuthenticateFail},
        {"WaitSelectCharacter", WaitSelectCharacter},
        {"RoomRule", RoomRule},
        {"FightEnd", FightEnd},
        {"WaitFightSelect", WaitFightSelect},
    };
    for (const auto& [id, text] : texts) screen.ChangeStringLanguage(id, text);
}

// Reads the rule at each call and so follows the current language; with wins "3", each "{0}" in it
// becomes 3.
std::string RuleText(const std::string& wins) { return ReplaceAll(NetworkMsg::RoomRule, "{0}", wins); }

}  // namespace LobbyTexts
