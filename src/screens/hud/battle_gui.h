/// The base of the battle HUD: it listens to the match, and sends a finished game on to the screen that follows it.
#pragma once

#include "core/match_events.h"
#include "input/ui/kordo_screen.h"

class BattleGUI : public KordoScreen {
public:
    struct PlayerInfo {
        /// The fighter's own record.
        Ref<CharacterInfo> character;
        /// The life that the bar shows. It follows the real one at a bounded speed.
        float targetLife = 0;
        float totalLife = 0;
        int wonRounds = 0;
    };

    /// Seconds from a won story battle to the menu scene.
    float arcadeNextRoundWaitTime = 2;
    KORDO_FIELDS_WITH_BASE(KordoScreen, arcadeNextRoundWaitTime)

    const PlayerInfo& Player1() const { return player1; }
    const PlayerInfo& Player2() const { return player2; }

    void OnShow() override;
    void OnHide() override;
    /// A screen has come over the battle, which goes on beneath it. The announcements in front of the fade would stay
    /// over that screen.
    virtual void OnCovered() {}

    /// Returns to the main menu after a while.
    static Routine BossBattleDelayBackMenu();

protected:
    // The match's events. Those of a simulated frame come again after a rollback.
    virtual void OnGameBegin(Kordo::CharacterArg first, Kordo::CharacterArg second, const Ref<StageOptions>& stage);
    virtual void OnGameEnd(Kordo::CharacterArg winner, Kordo::CharacterArg loser);
    virtual void OnGamePaused(bool /*isPaused*/) {}
    virtual void OnRoundBegin(int /*round*/) {}
    virtual void OnRoundEnd(Kordo::CharacterArg /*winner*/, Kordo::CharacterArg /*loser*/) {}
    virtual void OnLifePointsChange(float /*life*/, Kordo::CharacterArg) {}
    virtual void OnNewAlert(const std::string& /*message*/, Kordo::CharacterArg) {}
    virtual void OnHit(const HitBox*, Kordo::MoveArg, Kordo::CharacterArg) {}
    virtual void OnBlock(const HitBox*, Kordo::MoveArg, Kordo::CharacterArg) {}
    virtual void OnParry(const HitBox*, Kordo::MoveArg, Kordo::CharacterArg) {}
    virtual void OnMove(Kordo::MoveArg, Kordo::CharacterArg) {}
    virtual void OnTimer(float /*time*/) {}
    virtual void OnTimeOver() {}
    virtual void OnDrawGame(bool /*bothWon*/) {}
    virtual void OnInput(Kordo::InputsArg, int /*player*/) {}

    PlayerInfo player1;
    PlayerInfo player2;
    /// From the game's beginning to its end, also between rounds.
    bool isRunning = false;

private:
    /// Calls `visit(event, handler)` for each event.
    template <class Visitor>
    static void ForEachEvent(Visitor visit);
};
