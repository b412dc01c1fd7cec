/*
 * Plays whole online matches with several participants at once. Each AddPlayer takes the script of
 * one participant, who has its own game with its own NetworkMgr, so the same Room().PlayerNum
 * reads differently from script to script. The scripts keep in step in two ways: by notes, where a
 * Heard waits for the Tell of another, and by waiting for what their own game shows. Enter seats
 * the participants in a fixed order, and the other helpers then read PlayerNum to decide which
 * fighter's part to play. They return false at the first step that fails, so that an ASSERT_TRUE
 * around a chain ends the script there.
 */
#include "core/battle_flow.h"
#include "core/config.h"
#include "core/game_time.h"
#include "core/match_state.h"
#include "core/players.h"
#include "core/scene_commands.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "input/player_controllers.h"
#include "netcode/flux_capacitor.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "online/online_operations.h"
#include "online/room_properties.h"
#include "platform/rooms/photon_network.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "server/server.h"
#include "sim/player.h"
#include "support/online_fixture.h"

namespace {

using Mode = NetworkScreenMode;

// Boruun is handed to the fighter selection, Harbor and Grove to the stage selection. Both count
// from 0: stage 0, the default, is the scene "Temple", and fighter 0 is Aldren.
constexpr int Boruun = 1;
constexpr int Harbor = 3;
constexpr int Grove = 4;
// The values are positions in the list shown after a battle and are passed on as steps down from
// its top, so their order has to match the list: Rematch is 0 steps, OtherStage is 3.
enum AfterBattleChoice { Rematch, OtherCharacters, BackToRoom, OtherStage };

NetworkMgr& Room() { return NetworkMgr::Ins(); }

// Locked inputs count as not fighting. The negation therefore turns true as soon as control is
// taken away at the end of a round, and before the first round it is true as well. Whoever waits
// for an end has to have seen the fight first.
bool IsFighting() { return Kordo::gameRunning && !Kordo::IsGameEnd && !Kordo::config->lockInputs; }

// Only the pointer device gets pointer hands; whatever else a visitor holds is played with keys.
Player AsPlayer(LobbyVisitor& visitor) {
    return {visitor.game, visitor.device == LobbyVisitor::Device::Pointer ? Hands::Pointer : Hands::Keys};
}

/// The host opens a room for sets of two wins, in battles of one round. The others join one after the other.
class OnlineMatch : public OnlineTest {
protected:
    // Place 0 opens the room, and place n joins after it has heard that n - 1 is seated. Place 2
    // thus waits for "seated1", which is told once place 1 has read its own PlayerNum as 1.
    // Without this chain two visitors could join in either order, and the fighter's and the
    // spectator's scripts would be swapped.
    bool Enter(LobbyVisitor& visitor, int place) {
        if (!visitor.GoOnline() || !visitor.Choose("OnlineMain/Items/Rooms")) return false;
        // The conditional binds more loosely than &&, so both the wait and the joining belong to
        // the branch for the later places.
        const bool isIn =
            place == 0 ? OpenRoom(visitor) : Heard(visitor, Seated(place - 1)) && visitor.ChooseFirstRoom();
        // PlayerNum is awaited before the note goes out, because the next visitor takes the note
        // as leave to join.
        if (!isIn || !visitor.Await("a place", [place] { return Room().PlayerNum == place; })) return false;
        Tell(Seated(place));
        return true;
    }

    /// From the room until the first round is on. The second fighter picks one whom the others have not earned.
    static bool StartFight(LobbyVisitor& visitor) {
        if (Room().PlayerNum == 1) Player::EarnAllFighters();
        return visitor.Choose("Room/Items/Ready") && ChooseFighter(visitor) && ChooseStage(visitor);
    }

    // Meant for the two fighters. 1P takes fighter 0, whatever is passed, and 2P takes the second
    // argument.
    static bool ChooseFighter(LobbyVisitor& visitor, int second = Boruun) {
        // PlayerNum counts from 0 and sides count from 1. A spectator, with PlayerNum 2, would
        // arrive at side 3, which does not exist.
        const int side = Room().PlayerNum + 1;
        Player player = AsPlayer(visitor);
        return player.Reach("CharacterSelection") && AwaitPeer(visitor) &&
               player.ChooseFighter(side, side == 1 ? 0 : second);
    }

    // The fighter with PlayerNum 0 picks the stage. For the other one the argument has no effect:
    // it just waits until the fight is on.
    static bool ChooseStage(LobbyVisitor& visitor, int stage = 0) {
        Player player = AsPlayer(visitor);
        if (!visitor.Await("the stages", [] { return SceneObject::Find("StageSelection") != nullptr; })) return false;
        const bool isChosen = Room().PlayerNum == 1 || (AwaitPeer(visitor) && player.ChooseStage(stage));
        return isChosen && visitor.Await("the fight", IsFighting);
    }

    /// Walks in and strikes until the battle is over.
    static bool BeatOpponent(LobbyVisitor& visitor) {
        // Without this wait the loop below could end at once, since inputs are still locked before
        // the round and IsFighting() is false then too.
        if (!visitor.Await("the fight", IsFighting)) return false;
        GameDriver::Hold(KeyCode::D);
        // The condition also does the striking: Y is pressed each time it is evaluated. The check
        // in front of the press keeps a late strike from landing on the screen that follows the
        // battle.
        const bool isOver = visitor.Await("the knockout", [&visitor] {
            if (IsFighting()) visitor.game.Press(KeyCode::Y);
            return !IsFighting();
        });
        // The result is kept in a variable so that D is let go on failure too; a key still held
        // would act on the next screen.
        GameDriver::Release(KeyCode::D);
        return isOver;
    }

    /// The choice is that many places down the list.
    static bool ChooseAfterBattle(LobbyVisitor& visitor, int place) {
        // Waiting for the list first lets a fighter call this while the battle still runs, as the
        // losing side does without playing at all. The list then has to accept input, which takes
        // both fighters.
        Player player = AsPlayer(visitor);
        return visitor.Await("the choices", [] { return SceneObject::Find("Online/Rematch") != nullptr; }) &&
               player.Reach("Online/Rematch") && AwaitPeer(visitor) && player.Pick("", place);
    }

    // Leads straight into the fight, with no selection in between, provided that the peer asks for
    // a rematch as well. If the peer picks another choice, a selection screen comes first and the
    // wait for the fight needs more steps before it.
    static bool AskForRematch(LobbyVisitor& visitor) {
        return ChooseAfterBattle(visitor, Rematch) && visitor.Await("the rematch", IsFighting);
    }

    /// A screen takes no input until both fighters have reached it.
    static bool AwaitPeer(LobbyVisitor& visitor) {
        return visitor.Await("the other fighter", [] { return Kordo::fluxCapacitor->ChkCanInput(); });
    }

private:
    static std::string Seated(int place) { return "seated" + std::to_string(place); }

    // One round to a battle is what lets the scripts take the first !IsFighting() as the end of
    // the whole battle.
    static bool OpenRoom(LobbyVisitor& host) {
        return host.Choose("RoomList/Items/Create") && host.Change("CreateRoom/Items/Rounds", -2) &&
               host.Change("CreateRoom/Items/Time", -1) && host.Choose("CreateRoom/Items/Create");
    }
};

// The winner stays 1P, the spectator moves up to 2P, and the loser goes to the end: PlayerNum 0,
// 1, 2 become 0, 2, 1 in the order of the scripts below.
TEST_F(OnlineMatch, ASetWithARematchEndsInTheRoomWhereTheSpectatorIsNext) {
    const auto playSet = [this](LobbyVisitor& visitor, const std::function<bool(LobbyVisitor&)>& fight) {
        ASSERT_TRUE(StartFight(visitor));
        EXPECT_EQ(Kordo::GetPlayer2()->characterName, "Boruun");
        // Both fighters hold back their choice until the spectator has seen its waiting text.
        // Otherwise the rematch could start before that text was ever looked for.
        ASSERT_TRUE(fight(visitor) && Heard(visitor, "waiting") && AskForRematch(visitor));
        // Read while the rematch runs, so just the first battle is counted. The second win then
        // ends the set.
        EXPECT_EQ(Room().PlayerWinNum, (std::array{1, 0}));
        ASSERT_TRUE(fight(visitor) && visitor.AwaitText(NetworkMsg::FightEnd) && visitor.AwaitRoom(3));
    };
    AddPlayer({}, [&](LobbyVisitor& winner) {
        ASSERT_TRUE(Enter(winner, 0) && winner.AwaitRoom(3));
        // A fatal failure inside playSet merely returns from playSet. This wrapper makes it end
        // the script as well.
        ASSERT_NO_FATAL_FAILURE(playSet(winner, BeatOpponent));
        ASSERT_TRUE(StartFight(winner));
    });
    AddPlayer({}, [&](LobbyVisitor& loser) {
        ASSERT_TRUE(Enter(loser, 1) && loser.AwaitRoom(3));
        ASSERT_NO_FATAL_FAILURE(playSet(
            loser, [](LobbyVisitor& visitor) { return visitor.Await("the end", [] { return !IsFighting(); }); }));
        // The loser has dropped from place 1 to 2, so it watches the next set and calls no
        // StartFight.
        EXPECT_EQ(Room().PlayerNum, 2);
        ASSERT_TRUE(loser.Await("the next set", IsFighting));
    });
    AddPlayer({}, [&](LobbyVisitor& spectator) {
        ASSERT_TRUE(Enter(spectator, 2) && spectator.Await("the fight", IsFighting));
        EXPECT_EQ(Kordo::GetPlayer2()->characterName, "Boruun");
        ASSERT_TRUE(spectator.AwaitText(NetworkMsg::WaitFightSelect));
        Tell("waiting");
        ASSERT_TRUE(spectator.Await("the rematch", IsFighting) && spectator.AwaitRoom(3));
        ASSERT_EQ(Room().PlayerNum, 1);
        ASSERT_TRUE(StartFight(spectator));
    });
    Finish();
}

// Three battles with two selections in between. After the first, the host wants another stage and
// the guest a rematch, and the stage selection opens. After the second, the guest wants other
// characters and the host a rematch, and the character selection opens. A plain rematch thus
// yields to the wish for a change, whichever fighter has it. After the third the guest leaves.
TEST_F(OnlineMatch, BetweenBattlesEitherFighterCanAskForAnotherStageOrCharacterOrLeave) {
    AddPlayer({}, [this](LobbyVisitor& host) {
        ASSERT_TRUE(host.AwaitMainMenu());
        // Set before Enter opens the room. The set has to outlast two wins here, as the third
        // battle begins at a count of 2 to 0.
        Kordo::SelectRoomRule = 5;
        ASSERT_TRUE(Enter(host, 0) && host.AwaitRoom(3) && StartFight(host));
        ASSERT_TRUE(BeatOpponent(host) && ChooseAfterBattle(host, OtherStage) && ChooseStage(host, Harbor));
        ASSERT_TRUE(BeatOpponent(host) && ChooseAfterBattle(host, Rematch) && ChooseFighter(host) &&
                    ChooseStage(host, Grove));
        EXPECT_EQ(Room().PlayerWinNum, (std::array{2, 0}));
        ASSERT_TRUE(BeatOpponent(host) && host.AwaitText(NetworkMsg::PlayerExit) && host.AwaitRoom(3));
    });
    AddPlayer({}, [this](LobbyVisitor& guest) {
        ASSERT_TRUE(Enter(guest, 1) && guest.AwaitRoom(3) && StartFight(guest));
        // The guest does not play its battles. It waits for the choices and so loses each time,
        // which keeps the count at the host's wins.
        ASSERT_TRUE(ChooseAfterBattle(guest, Rematch) && ChooseStage(guest));
        // Picks fighter 0 instead of the default, which the spectator sees as "Aldren" in the
        // third battle.
        ASSERT_TRUE(ChooseAfterBattle(guest, OtherCharacters) && ChooseFighter(guest, 0) && ChooseStage(guest));
        ASSERT_TRUE(ChooseAfterBattle(guest, BackToRoom) && guest.AwaitRoom(3));
        // Leaving costs the guest its turn: it is last now, and the spectator has place 1.
        EXPECT_EQ(Room().PlayerNum, 2);
    });
    AddPlayer({}, [this](LobbyVisitor& spectator) {
        ASSERT_TRUE(Enter(spectator, 2));
        // Indexed by the wins of 1P before the battle: at 0 wins the first pair is on, at 2 wins
        // the last.
        const std::pair<const char*, const char*> battles[] = {
            {"Temple", "Boruun"}, {"Harbor", "Boruun"}, {"Grove", "Aldren"}};
        for (int wins = 0; wins < 3; ++wins) {
            // Both conditions are needed. The count alone already changes between battles, and a
            // running fight alone could still be the previous one.
            ASSERT_TRUE(
                spectator.Await("the next battle", [wins] { return IsFighting() && Room().PlayerWinNum[0] == wins; }));
            EXPECT_EQ(Scenes::ActiveName(), battles[wins].first);
            EXPECT_EQ(Kordo::GetPlayer2()->characterName, battles[wins].second);
            // A spectator who lags behind may hear of the win while it still shows the battle.
            ASSERT_TRUE(spectator.Await("the battle's end", [] { return !IsFighting(); }));
        }
        ASSERT_TRUE(spectator.AwaitRoom(3));
        EXPECT_EQ(Room().PlayerNum, 1);
    });
    Finish();
}

// The notes fix the moment of the kill: the host is fighting, the third visitor joins the running
// round and says that it is watching, and then the host dies. So one survivor was a fighter and
// the other a spectator.
TEST_F(OnlineMatch, WhenTheHostIsKilledInARoundTheOthersReturnToTheRoomAndFightOn) {
    AddPlayer({}, [this](LobbyVisitor& host) {
        ASSERT_TRUE(Enter(host, 0) && host.AwaitRoom(2) && StartFight(host));
        Tell("fighting");
        // An EXPECT, because an ASSERT would return before Die(), and the others would wait for a
        // loss that never comes.
        EXPECT_TRUE(Heard(host, "watching"));
        Die();
    });
    // The last call in both scripts, so a fatal failure in it has nothing left to skip.
    const auto fightOn = [](LobbyVisitor& visitor) {
        ASSERT_TRUE(visitor.AwaitText(NetworkMsg::Player1Offline) && visitor.AwaitRoom(2));
        // Holds for either survivor without knowing who got which place: the one at place 0 has to
        // be the room's host now, and the other must not be.
        EXPECT_EQ(Room().IsActorHost(), Room().PlayerNum == 0);
        ASSERT_TRUE(StartFight(visitor));
    };
    AddPlayer({}, [&](LobbyVisitor& fighter) {
        ASSERT_TRUE(Enter(fighter, 1) && fighter.AwaitRoom(2) && StartFight(fighter));
        fightOn(fighter);
    });
    AddPlayer({}, [&](LobbyVisitor& late) {
        ASSERT_TRUE(Heard(late, "fighting") && Enter(late, 2) && late.Await("the fight", IsFighting));
        Tell("watching");
        fightOn(late);
    });
    Finish();
}

TEST_F(OnlineMatch, WhenTheGuestIsKilledInSelectionTheHostWaitsInItsRoomAgain) {
    // Stops at the selection with nothing chosen, so that the guest dies before any fight exists.
    const auto reachSelection = [](LobbyVisitor& visitor) {
        return visitor.AwaitRoom(2) && visitor.Choose("Room/Items/Ready") &&
               Player(visitor.game).Reach("CharacterSelection");
    };
    AddPlayer({}, [&](LobbyVisitor& host) {
        ASSERT_TRUE(Enter(host, 0) && reachSelection(host));
        ASSERT_TRUE(host.AwaitText(NetworkMsg::Player2Offline) && host.AwaitRoom(1));
        // Opening another room shows that the host can go on after the loss, beyond merely being
        // shown its old room.
        ASSERT_TRUE(host.Choose("Room/Items/Leave") && host.CreateRoom());
    });
    AddPlayer({}, [&](LobbyVisitor& guest) {
        EXPECT_TRUE(Enter(guest, 1) && reachSelection(guest));
        Die();
    });
    Finish();
}

TEST_F(OnlineMatch, TheBackButtonIsThereOnlyWhileTheOwnChoiceCanBeTakenBack) {
    for (const int place : {0, 1}) {
        // The place is captured by value, since the loop variable is gone once its iteration ends.
        AddPlayer({}, [this, place](LobbyVisitor& visitor) {
            GameDriver& game = visitor.game;
            Player player(game);
            ASSERT_TRUE(Enter(visitor, place) && visitor.AwaitRoom(2) && visitor.Choose("Room/Items/Ready") &&
                        player.Reach("CharacterSelection") && AwaitPeer(visitor));
            const int side = place + 1;
            const auto showsBack = [] { return SceneObject::Find("Hints/Back") != nullptr; };
            EXPECT_FALSE(showsBack()) << "nothing has been chosen";

            // The choice is made step by step, so that the button can be looked for as soon as the
            // fighter is there, while the choice can still be withdrawn.
            ASSERT_TRUE(player.Hover(side, 0));
            game.Press(KeyCode::T);
            ASSERT_TRUE(game.AwaitOthers([side] { return Kordo::GetPlayer(side) != nullptr; }, 1));
            ASSERT_TRUE(showsBack());
            ASSERT_TRUE(game.Click("Hints/Back"));
            EXPECT_TRUE(game.AwaitOthers([side] { return !Kordo::GetPlayer(side); }, 1)) << "the choice is taken back";
            EXPECT_FALSE(showsBack());

            ASSERT_TRUE(player.ChooseFighter(side, 0));
            game.RunFrames(2);
            EXPECT_FALSE(showsBack()) << "a choice that the peer has heard stays";
        });
    }
    Finish();
}

// The test body acts as the server's operator while the two scripts run. It kills the server once
// both are fighting, and starts a new one once both have been told of the loss.
TEST_F(OnlineMatch, AfterTheServerIsKilledInARoundBothReconnectAndFightAgain) {
    for (const int place : {0, 1}) {
        AddPlayer({Device::Pointer}, [this, place](LobbyVisitor& visitor) {
            ASSERT_TRUE(Enter(visitor, place) && visitor.AwaitRoom(2) && StartFight(visitor));
            Tell("fighting" + std::to_string(place));
            ASSERT_TRUE(visitor.Acknowledge(NetworkMsg::NetworkDisconnection) && visitor.AwaitPage(Mode::SelectServer));
            // The fight was cut off in the middle, so neither its scene nor a pause may be left
            // over in the menu.
            EXPECT_TRUE(Kordo::IsInMenuScene() && !Kordo::isPaused());
            Tell("told" + std::to_string(place));

            // Connecting before this note would find no server listening.
            ASSERT_TRUE(Heard(visitor, "restarted") && visitor.Choose("SelectServer/Items/Connect"));
            ASSERT_TRUE(visitor.Choose("OnlineMain/Items/Rooms"));
            ASSERT_TRUE(place == 0 ? visitor.CreateRoom() : visitor.ChooseFirstRoom());
            ASSERT_TRUE(visitor.AwaitRoom(2) && StartFight(visitor));
        });
    }
    EXPECT_TRUE(Heard("fighting0") && Heard("fighting1"));
    server.Process().Signal();
    EXPECT_TRUE(Heard("told0") && Heard("told1"));
    // Takes over the old port, so that the clients reach it with the address they already have. As
    // a local of the test it lives until after Finish().
    const ServerProcess restarted([this](server::Options& options) { options.listen.port = server.Port(); });
    Tell("restarted");
    Finish();
}

TEST_F(OnlineMatch, AHostIsCalledOutOfAnOfflineFightIntoItsRoom) {
    AddPlayer({}, [this](LobbyVisitor& host) {
        ASSERT_TRUE(Enter(host, 0) && host.Choose("Room/Items/Menu") && host.AwaitMainMenu());
        ASSERT_TRUE(Player(host.game).StartVersus(FightMode::PVC));
        // The guest joins after this note, so the call reaches the host in the offline fight and
        // not in the menu.
        Tell("offline");
        ASSERT_TRUE(host.AwaitText("Match Found"));
        host.PressStart();
        ASSERT_TRUE(host.Choose("Question/Band/First") && host.AwaitRoom(2) && StartFight(host));
        // The offline fight had the computer as its second fighter. It must not go on steering the
        // guest's.
        EXPECT_FALSE(Kordo::GetCPU(2));
        ASSERT_TRUE(BeatOpponent(host) && AskForRematch(host));
    });
    AddPlayer({}, [this](LobbyVisitor& guest) {
        ASSERT_TRUE(Heard(guest, "offline") && Enter(guest, 1) && guest.AwaitRoom(2) && StartFight(guest));
        ASSERT_TRUE(AskForRematch(guest));
    });
    Finish();
}

/// What a participant's screens say of the sides: the room's 1P, the name over the left life bar, who stands on the
/// left, and the wins on the left of the result.
struct SidesSeen {
    // A missing object or text gives an empty string, so a comparison fails with a message instead
    // of a crash.
    static std::string TextOf(const char* path) {
        const SceneObject* object = SceneObject::Find(path);
        const Text* text = object ? object->Get<Text>() : nullptr;
        return text ? text->text : "";
    }
    static std::string RoomsFirst() {
        const SceneObject* slot = SceneObject::Find("Room/Fighter1");
        const SceneObject* name = slot ? slot->FindDescendant("LblName") : nullptr;
        return name ? name->Get<Text>()->text : "";
    }
    static bool IsFirstOnTheLeft() {
        return Kordo::p1ControlsScript->TPosition().x < Kordo::GetControlsScript(2)->TPosition().x;
    }
};

TEST_F(OnlineMatch, TheRoomsFirstFighterStandsAndWinsOnTheLeftForEveryone) {
    // The host passes its turn, so that a guest is 1P, a spectator 2P and the host watches.
    const auto checkSides = [](LobbyVisitor& visitor, const std::function<bool(LobbyVisitor&)>& fight) {
        // The new order has to arrive before anything else is read, because StartFight picks the
        // side by PlayerNum.
        ASSERT_TRUE(visitor.Await("the new order", [] { return Room().ActorList.front() != Room().ActorHostID; }) &&
                    visitor.AwaitRoom(3));
        // Taken now, since the room's screen is gone once the fight is on.
        const std::string first = SidesSeen::RoomsFirst();
        EXPECT_EQ(first, DisplayName(Room().ActorName[Room().ActorList.front()]));
        ASSERT_TRUE(fight(visitor));
        EXPECT_EQ(SidesSeen::TextOf("Side1/Top/Who"), first);
        EXPECT_TRUE(SidesSeen::IsFirstOnTheLeft());
        // Someone who watches has no side of their own to compare.
        if (Room().IsFighter()) {
            EXPECT_EQ(Kordo::GetLocalPlayer(), Room().PlayerNum + 1);
        }
        ASSERT_TRUE(visitor.Await("the result", [] { return SceneObject::Find("Score1/Wins") != nullptr; }));
        EXPECT_EQ(Room().PlayerWinNum, (std::array{1, 0}));
        EXPECT_EQ(SidesSeen::TextOf("Score1/Wins"), "1");
    };
    const auto fightAndWin = [](LobbyVisitor& visitor) { return StartFight(visitor) && BeatOpponent(visitor); };
    const auto fightAndLose = [](LobbyVisitor& visitor) {
        return StartFight(visitor) && visitor.Await("the end", [] { return !IsFighting(); });
    };
    const auto watch = [](LobbyVisitor& visitor) {
        return visitor.Await("the fight", IsFighting) && visitor.Await("the end", [] { return !IsFighting(); });
    };
    AddPlayer({}, [&](LobbyVisitor& host) {
        // Passes once all three are in, so that both others move up: the guest to place 0 and the
        // spectator to 1.
        ASSERT_TRUE(Enter(host, 0) && host.AwaitRoom(3) && host.Choose("Room/Items/Pass"));
        checkSides(host, watch);
    });
    AddPlayer({}, [&](LobbyVisitor& guest) {
        ASSERT_TRUE(Enter(guest, 1));
        checkSides(guest, fightAndWin);
    });
    AddPlayer({}, [&](LobbyVisitor& spectator) {
        ASSERT_TRUE(Enter(spectator, 2));
        checkSides(spectator, fightAndLose);
    });
    Finish();
}

}  // namespace
