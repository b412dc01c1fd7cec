/// The texts that tell the player about online events. The lobby replaces each with its translation when it shows.
#pragma once

#include <string>

namespace NetworkMsg {

inline std::string WrongPassword = "密碼錯誤";
inline std::string JoinFailed = "加入房間失敗";
inline std::string CreateRoomFailed = "開創房間失敗";
inline std::string Player1Offline = "玩家離線";
inline std::string Player2Offline = "玩家離線";
inline std::string NetworkDisconnection = "網路斷線";
inline std::string KickedOut = "被踢出";
inline std::string PlayerExit = "玩家離開";
inline std::string NotConnect = "未連線";
inline std::string NotLoginSteam = "未登入Steam";
inline std::string NeedUpdate = "需要更新";
inline std::string PlayerFull = "人數已滿";
inline std::string AuthenticateFail = "認證失敗";
inline std::string WaitSelectCharacter = "等待選擇角色與場地…";
/// "{0}" stands for the wins needed.
inline std::string RoomRule = "先取{0}勝";
inline std::string FightEnd = "對戰結束";
inline std::string WaitFightSelect = "等待對戰玩家選擇…";

}  // namespace NetworkMsg
