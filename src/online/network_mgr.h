/// The current room as the game sees it: who is in it and in which order, and what they chose for the match.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "core/seams/online_status.h"
#include "netcode/match_information.h"
#include "netcode/net_player_state.h"
#include "netcode/protocol/wire.h"
#include "platform/base/action.h"

class Texture;

class NetworkMgr : public Tracked {
public:
    static constexpr int FighterCount = OnlineStatus::FighterCount;
    static constexpr int MaxPlayerCount = 8;
    /// Seconds in which a fighter must declare ready, or give its slot to the next participant.
    static constexpr float MaxStayInRoomTime = 30;

    /// Made on first use.
    static NetworkMgr& Ins();
    static bool IsReady();
    static constexpr bool IsFighterSlot(int index) { return OnlineStatus::IsFighterSlot(index); }

    // The participants

    /// Actor ids in room order, and each one's index there.
    std::vector<int> ActorList;
    std::map<int, int> ActorIndexList;
    /// False on a joiner until its first actor list arrives.
    bool IsInitActorList = false;
    int ActorHostID = 0;
    std::map<int, std::string> ActorName;
    std::map<int, Bytes> ActorImgData;
    /// The actors, or -1 for all, that have this player's avatar.
    std::set<int> HaveSendPlayerInfo;
    /// The local participant's index, or -1.
    int PlayerNum = -1;
    /// The same during a match, and -1 outside one.
    int FightPlayerNum = -1;
    /// 1 for a fighter who is ready.
    std::array<int, FighterCount> ReadyState{};
    float StayInRoomTime = 0;
    float StartStayInRoomTime = 0;

    // The room's settings and the local player's identity

    std::string SteamID;
    std::shared_ptr<Texture> ImgHead;
    Bytes ImgHeadData;
    int AreaID = 0;
    int QualityID = 0;
    bool IsLock = false;
    std::string Password;
    std::string MatchName;
    std::string HostName;
    /// Wins needed to take the set.
    int RoomRule = 0;
    /// The room's own, whatever offline play does to the configuration's. Nothing until the host has told.
    struct RoundRules {
        int totalRounds = 0;
        float timer = 0;
    };
    std::optional<RoundRules> roundRules;

    // The match. -1 is no choice.

    std::array<int, FighterCount> PlayerCharacterIndex{};
    std::array<int, FighterCount> PlayerColorSelect{};
    std::array<int, FighterCount> PlayerSelectStance{};
    int SelectStageIndex = -1;
    int SelectStageRandomSeed = -1;
    std::array<int, FighterCount> PlayerWinNum{};
    /// The phase of the room's first actor.
    NetPlayerState MainNowNetPlayerState = NetPlayerState::None;
    /// The fighters had already left the match when its stage was shown here.
    bool IsAwakeLeave = false;

    // How the running round began, for spectators

    int P1RoundsWon = 0;
    int P2RoundsWon = 0;
    int currentRound = 0;
    /// -1 until known.
    float P1CurrentGaugePoints = -1;
    float P2CurrentGaugePoints = -1;
    /// On the first fighter. Nothing while every round has begun in the chosen stances.
    std::optional<std::array<int, FighterCount>> RoundStance;
    /// By actor, the real time at which it was last sent the match's state.
    std::map<int, float> StageInfoAnswerTime;
    /// This spectator has begun to receive the running match's state.
    bool IsGetStageInfo = false;
    /// This spectator is catching up, and plays no sound effects.
    bool IsMute = false;

    /// Runs the room callbacks queued since the last step, so that none interleaves with a simulated frame.
    void DoFixedUpdate();
    /// The stay-in-room timer; once per frame.
    void DoUpdate();
    /// Forgets the queued callbacks, and listens to the online interface in use.
    void ChkInit();

    /// Inside a room.
    bool IsMatch() const;
    int PlayerCount() const { return static_cast<int>(ActorList.size()); }
    int MyActorID() const;
    bool IsActorHost() const { return MyActorID() == ActorHostID; }
    bool IsFighter() const { return IsFighterSlot(FightPlayerNum); }
    /// Watching a match.
    bool IsSpectator() const { return FightPlayerNum >= FighterCount; }

    void ClearActorPlayer();
    /// Gives the actor's index.
    int AddActorPlayer(int aActorID);
    void RemoveActorPlayer(int aActorID);
    /// -1 for a stranger.
    int GetActorPlayerNum(int aActorID) const;
    void ClearActorName();
    void AddActorName(int aActorID, std::string aName, Bytes aImgData);
    void ChkPlayerNum() { PlayerNum = GetActorPlayerNum(MyActorID()); }
    /// Sends the actor to the back of the room, and the new order to everybody.
    void MoveToLastIndex(int aActorID);
    void SendPlayerInfo(int ActorID, bool isSendImg);

    /// Forgets the characters, the stage and the win counts.
    void InitSelectCharacter();
    /// Forgets both fighters' character, colour and stance.
    void ClearCharacterChoices();
    void InitStayInRoomTime();
    void ClearReadyState() { ReadyState = {}; }
    /// Copy the room's settings from and to the lobby screen.
    void SetRoomData();
    void SetDataToRoomScreen() const;
    /// Writes the room's rounds and timer into the configuration.
    void ApplyRoundRules() const;

    /// Takes the order that the room's first actor sent, as far as it agrees with who is known to be here.
    void AdoptActorList(std::vector<int> actors);

    // The room callbacks, as DoFixedUpdate runs them

    void OnMatchCreated(const CreatedMatchInformation& match);
    void OnMatchCreationError(NetworkConnectionError error);
    void OnJoined(const JoinedMatchInformation& match);
    void OnJoinError(NetworkConnectionError error);
    void OnMatchesDiscovered(const std::vector<MatchInformation>& matches);
    void OnMatchDiscoveryError(NetworkConnectionError error);
    void OnPlayerConnectedToMatch(const PlayerInformation& player);
    void OnPlayerDisconnectedFromMatch(const PlayerInformation& player);
    void OnPhotonDisconnected();
    void OnPhotonError();
    void OnPhotonPlayerFull();

private:
    NetworkMgr() { Subscribe(); }

    void Subscribe();
    void EnterRoom(const std::string& name);
    void BecomeHost();
    void LoseRoom();

    std::deque<Action> ActionList;
};
