/*
 * Takes pictures of the loading screens, the fight's display, and the selection screens. The fight
 * walks start a match straight from debug settings, and WalkHud and WalkComputerWin then force its
 * events by changing life, gauges or the clock. The selection walks go through the menus with a
 * Player instead. ShootWhenShown joins a forced event to its picture, so the steps must stay in
 * the order in which a match brings them: each wait counts on what was done just before it.
 */
#include "core/battle_flow.h"
#include "core/config.h"
#include "core/match_events.h"
#include "core/match_state.h"
#include "core/stored_keys.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "foundation/player_prefs_mgr.h"
#include "sim/player.h"
#include "sim/tour/legs.h"

namespace {

void WalkBattleLoading(Tour& tour) {
    // A mirror match, in which the second player wears the second colour.
    GameDriver& game = tour.Launch({.settings = {"debug.start=versus", "debug.p2=0", "debug.loadingScreen=true"}});
    if (!tour.Expect(game.WaitFor("LoadingBattleScreen"), "the battle loading screen opens")) return;
    game.RunSeconds(4);
    tour.Shoot("battle_loading");
    tour.Expect(Player(game).WaitForFight(), "the mirror match starts");
    game.RunSeconds(1);
    tour.Shoot("hud_mirror");
}

/// The last opponent, as the story names him.
void WalkBossLoading(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=versus", "debug.p2=10", "debug.loadingScreen=true"}});
    if (!tour.Expect(game.WaitFor("LoadingBattleScreen"), "the battle loading screen opens")) return;
    game.RunSeconds(4);
    tour.Shoot("battle_loading_boss");
    tour.Expect(Player(game).WaitForFight(), "the fight with the boss starts");
    game.RunSeconds(1);
    tour.Shoot("hud_boss");
}

/// Takes the picture a moment after the object has appeared.
void ShootWhenShown(Tour& tour, GameDriver& game, const std::string& path, const std::string& name,
                    double delay = 0.6) {
    // An object that never appears fails the tour and skips this picture only; the caller carries
    // on.
    if (!tour.Expect(game.WaitFor(path), path + " appears")) return;
    game.RunSeconds(delay);
    tour.Shoot(name);
}

/// Both sides with every meter and alert in use.
void StageBusyMoment() {
    const LanguageOptions& words = *Kordo::config->selectedLanguage;
    for (const int player : {1, 2}) {
        ControlsScript& fighter = *Kordo::GetControlsScript(player);
        // The two sides get different amounts, such as 180 damage against 430, so meters drawn on
        // the wrong side would show in the picture.
        fighter.DamageMe(player == 1 ? 180 : 430);
        fighter.AddGauge(player == 1 ? 100 : 45);
        fighter.AddRagePower(player == 1 ? 40 : 100);
        // Written to the opponent's state: the pass for player 1 gives player 2 a combo of 12
        // hits, and the pass for player 2 gives player 1 one of 3.
        fighter.opControlsScript->state.comboHits = player == 1 ? 12 : 3;
        for (const std::string& alert : {words.firstHit, words.counterHit, words.combo}) {
            Kordo::FireAlert(alert, fighter.myInfo);
        }
    }
}

void WalkHud(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=versus", "debug.p2=1", "debug.rounds=3"}});
    ShootWhenShown(tour, game, "Round/Number", "hud_round");
    ShootWhenShown(tour, game, "Announcer/Fight", "hud_fight", 0.3);
    Kordo::p1ControlsScript->AddGauge(100);
    game.RunSeconds(1.5);
    StageBusyMoment();
    game.RunSeconds(0.5);
    tour.Shoot("hud");

    game.Press(KeyCode::Q);
    ShootWhenShown(tour, game, "PauseScreen_New_V2", "pause");
    game.Click("Restart");
    ShootWhenShown(tour, game, "Question", "pause_question");
    game.Press(KeyCode::G, 2);

    // Ends the round by the clock. The rounds that follow end by a knockout, by a draw and by the
    // deciding knockout, so that one match yields every banner.
    Kordo::SetTimer(0);
    ShootWhenShown(tour, game, "Announcer/TimeOver", "hud_time_over");
    // The next round must be under way before damage is dealt, or the blow would not count towards
    // it.
    game.WaitFor("Announcer/Fight");
    // Player 2 has taken no damage in this round, which is why the perfect banner follows the KO.
    Kordo::p1ControlsScript->DamageMe(1000);
    ShootWhenShown(tour, game, "Announcer/KO", "hud_ko");
    ShootWhenShown(tour, game, "Announcer/Perfect", "hud_perfect");
    ShootWhenShown(tour, game, "Round/Final", "hud_final_round");
    game.WaitFor("Announcer/Fight");
    // The walk deals no damage in the final round, so both sides are equal when the time runs out,
    // and the round is a draw.
    Kordo::SetTimer(0);
    ShootWhenShown(tour, game, "Announcer/Draw", "hud_draw");
    game.WaitFor("Announcer/Fight");
    // The draw has not decided the match, so another round follows it; this damage ends that round
    // and the match in player 1's favour.
    Kordo::p2ControlsScript->DamageMe(2000);
    ShootWhenShown(tour, game, "Announcer/Winner", "hud_winner");
    ShootWhenShown(tour, game, "AfterBattle", "after_battle");
}

/// The computer takes the match, and the banner names it.
void WalkComputerWin(Tour& tour) {
    GameDriver& game =
        tour.Launch({.settings = {"debug.start=versus", "debug.p2=2", "debug.p2Cpu=true", "debug.rounds=1"}});
    if (!tour.Expect(Player(game).WaitForFight(), "the fight against the computer starts")) return;
    // With a single round to win, this one knockout gives the computer the match.
    Kordo::p1ControlsScript->DamageMe(2000);
    ShootWhenShown(tour, game, "Announcer/Winner", "hud_winner_computer");
}

void WalkSelection(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=menu"}});
    Player player(game);
    if (!tour.Expect(player.ReachMainMenu() && player.OpenMode(MenuOptions::Versus), "versus opens")) return;
    ShootWhenShown(tour, game, "VersusModes", "select_mode");
    player.Pick("PVC", 1);
    player.Move(0, 2);
    player.Move(1, -1);
    ShootWhenShown(tour, game, "Rules", "select_rules");
    player.Move(0, -1);
    player.AcceptRules();
    player.ChooseFighter(1, 0);
    // Hovering only points at fighter 7 and chooses nothing. It comes before EarnAllFighters,
    // while that fighter is still locked.
    player.Hover(2, 7);
    game.RunSeconds(1);
    tour.Shoot("select_fighter_locked");

    player.Cancel();
    player.Cancel();
    // Earned after backing out and before the selection is opened again, so that the screen comes
    // up with every fighter free to choose.
    Player::EarnAllFighters();
    tour.Expect(player.ReachMainMenu() && player.OpenVersus(FightMode::PVP) && player.AcceptRules(), "two can choose");
    // Shot before either cursor is moved, so it shows both where the screen first puts them.
    tour.Shoot("select_fighter_mirror");
    player.Hover(1, 3);
    player.Hover(2, 6);
    // Player 2 confirms and moves while player 1 only hovers, so the next picture has the two
    // sides at different steps. Only after it do both complete their choice, which opens the stage
    // selection.
    player.Confirm("", 2);
    player.Move(1, 0, 2);
    game.RunSeconds(0.5);
    tour.Shoot("select_fighter");
    player.Confirm("", 2);
    player.ChooseFighter(1, 3);
    ShootWhenShown(tour, game, "StageSelection", "select_stage");
    // One step to the left of where the stage selection opens lies the random choice.
    player.Move(-1, 0);
    game.RunSeconds(0.5);
    tour.Shoot("select_stage_random");
}

void WalkAlone(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=menu"}});
    Player player(game);
    // Bits 2 and 3 are set and bits 0 and 1 are clear. It is written before the story is opened,
    // so that the difficulty screen finds it in place.
    PlayerPrefsMgr::SetInt(Kordo::UnlockDifficultKey, 0b1100);
    if (!tour.Expect(player.ReachMainMenu() && player.OpenMode(MenuOptions::Arcade), "the story opens")) return;
    ShootWhenShown(tour, game, "StoryDifficulty", "select_difficulty");
    player.Cancel();
    // The same launch goes on to the challenge, so the story's difficulty screen has to be
    // cancelled first.
    player.OpenMode(MenuOptions::BossBattle);
    ShootWhenShown(tour, game, "CharacterSelection", "select_challenger", 1);
    player.ChooseFighter(1, 0);
    tour.Expect(player.WaitForFight(), "the challenge starts");
    game.RunSeconds(2.3);
    tour.Shoot("hud_challenge");
}

}  // namespace

void AddVersusLegs(TourLegList& legs) {
    legs.push_back({"battle_loading", WalkBattleLoading});
    legs.push_back({"battle_loading_boss", WalkBossLoading});
    legs.push_back({"hud", WalkHud});
    legs.push_back({"hud_computer_win", WalkComputerWin});
    legs.push_back({"selection", WalkSelection});
    legs.push_back({"selection_alone", WalkAlone});
}
