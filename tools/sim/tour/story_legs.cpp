/*
 * Takes pictures of the story's screens, the credits and the challenge result. Some walks put a
 * screen up directly with Show, once LaunchWithFighter has reached the menu and set player 1;
 * others go through the menus with a Player and lose a match to get there. ShootAfter is the
 * common step between them: it waits for an object, lets its entrance play and shoots. Where a
 * screen depends on progress, such as unlocked blocks or a finished challenge, the walk writes
 * that state before opening it.
 */
#include <fmt/core.h>

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/players.h"
#include "fighters/character_info.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/content/content.h"
#include "screens/challenge/leaderboard_datas.h"
#include "screens/flow/mode_starters.h"
#include "screens/screen_kinds.h"
#include "screens/starters.h"
#include "screens/story/dialog/dialog_controller.h"
#include "screens/story/unlock/character_unlock_controller.h"
#include "services/ads/ad_entry.h"
#include "sim/player.h"
#include "sim/tour/legs.h"

namespace {

constexpr int Kaxos = 2;
/// Seconds for a screen's entrances to play.
constexpr double Settle = 1.5;

/// At the main menu, as if the player had chosen a fighter.
GameDriver& LaunchWithFighter(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=menu"}});
    tour.Expect(Player(game).ReachMainMenu(), "the main menu opens");
    Kordo::SetPlayer1(Kordo::config->characters[Kaxos]);
    return game;
}

// The current screen is hidden before the new one is shown. The optional action is handed on to
// ShowScreen; WalkScenes uses it to learn that a scene has ended.
void Show(KordoScreen* screen, Action next = {}) {
    Kordo::HideScreen(Kordo::currentScreen);
    Kordo::ShowScreen(screen, std::move(next));
}

KordoScreen* StoryScreen(const std::string& id) {
    return Content::LoadTemplate("screens/story/" + id)->Get<KordoScreen>();
}

void ShootAfter(Tour& tour, GameDriver& game, const std::string& path, const std::string& name) {
    // An object that never comes fails the tour and skips the picture, but the walk goes on to its
    // next step.
    if (!tour.Expect(game.WaitFor(path), path + " is shown")) return;
    game.RunSeconds(Settle);
    tour.Shoot(name);
}

// The video is loaded before the click, with two frames in between, so that accepting finds one
// ready. A screen with an Accept button must already be up; both callers wait for theirs with
// ShootAfter first.
void WatchVideo(GameDriver& game) {
    main::Instance->LoadRewardVideo();
    game.RunFrames(2);
    game.Click("Accept");
}

void WalkScenes(Tour& tour) {
    const struct {
        std::string id;
        std::vector<std::string> slides;
    } scenes[] = {{"opening", {"Tyrant", "Champions", "Letter"}},
                  {"gates", {"Road", "Gates"}},
                  {"epilogue", {"Fall", "Crown", "Spring"}},
                  {"congratulations", {"Champion"}},
                  {"game_over", {"GameOver"}},
                  {"blank", {}}};

    GameDriver& game = LaunchWithFighter(tour);
    for (const auto& scene : scenes) {
        // Each scene gets a fresh flag, shared with the callback, so the flag stays valid however
        // long the screen keeps that callback.
        const auto hasEnded = std::make_shared<bool>(false);
        Show(StoryScreen("scenes/" + scene.id), [hasEnded] { *hasEnded = true; });
        // Slides are waited for one after another, so the table must list them in the order in
        // which they play. The scene's id and the slide's name make the picture's name: Tyrant in
        // opening becomes story_opening_tyrant.
        for (const std::string& slide : scene.slides) {
            ShootAfter(tour, game, "Slides/" + slide, fmt::format("story_{}_{}", scene.id, ToLower(slide)));
        }
        // With no slides there is no object to wait for, so the scene is shot as soon as it is
        // shown, under its id alone.
        if (scene.slides.empty()) tour.Shoot("story_" + scene.id);
        // No key is pressed during a scene, so this holds only if the scene runs to its end
        // unaided.
        tour.Expect(game.RunUntil([&] { return *hasEnded; }), scene.id + " ends by itself");
    }
}

constexpr int SecondColourFighter = 5;

void WalkConversations(Tour& tour) {
    GameDriver& game = LaunchWithFighter(tour);
    for (const FightsGroup& group : Kordo::config->storyMode.defaultStory->fightsGroups) {
        for (const StoryModeBattle& battle : group.opponents) {
            const int index = battle.opponentCharacterIndex;
            const std::string opponent = ToLower(Kordo::config->characters[index]->characterName);
            // The player gets the fighter after the opponent, so that the two differ. The modulo
            // keeps the index below CharacterCount and wraps from the last fighter to the first.
            Kordo::SetPlayer1(Kordo::config->characters[(index + 1) % CharacterUnlockController::CharacterCount]);
            Show(battle.conversationBeforeBattle);
            // Read from the screen now showing, so this has to come after Show.
            const auto* dialog = Kordo::currentScreen->Object().Get<DialogController>();
            // Pages count from 1 because the number goes into the picture's name. Nothing else in
            // the loop turns a page, so the press after the picture has to lead on to the next
            // one.
            for (int page = 1; page <= Count(dialog->dialogDatas); ++page) {
                game.RunFrames(2);
                game.Press(KeyCode::T);
                game.RunSeconds(1);
                tour.Shoot(fmt::format("story_talk_{}_{}", opponent, page));
                game.Press(KeyCode::T);
            }
        }
    }
    // The player's fighter in the second colour, as it then fights.
    Kordo::SetPlayer1(Kordo::config->characters[SecondColourFighter]);
    // Set before Show, so that the conversation opens with both the fighter and the colour chosen.
    Kordo::P1SelectColor = 1;
    Show(Kordo::config->storyMode.defaultStory->fightsGroups.front().opponents.front().conversationBeforeBattle);
    game.RunSeconds(1);
    tour.Shoot("story_talk_second_colour");
}

void WalkReveals(Tour& tour) {
    GameDriver& game = LaunchWithFighter(tour);
    CharacterUnlockController& store = CharacterUnlockController::Instance();
    // Counting from 0, blocks 1, 5 and 6 are set and the other six are not, so the reveal pictures
    // show both states.
    store.UpdateUnlockBlock({false, true, false, false, false, true, true, false, false});
    Show(StoryScreen("reveal"));
    ShootAfter(tour, game, "Congratulation", "story_reveal_offer");
    WatchVideo(game);
    ShootAfter(tour, game, "Reward", "story_reveal_reward");
    game.Click("Accept");
    game.RunSeconds(0.1);
    tour.Shoot("story_reveal_block");

    Show(StoryScreen("clear"));
    ShootAfter(tour, game, "Congratulation", "story_clear");
    ShootAfter(tour, game, "Bonus", "story_clear_bonus");
    game.Click("Decline");
    ShootAfter(tour, game, "Farewell", "story_clear_farewell");

    // The first draw after a cleared story cannot miss the last block.
    while (store.HasCharacterToUnlock()) {
        // Kept from before the screen is shown, because a draw there can move the index on to
        // another fighter. The old value names the picture and serves in the comparison at the end
        // of the pass.
        const int index = store.characterUnlockData.OnUnlockingCharacterIndex;
        // Sets every block but number 1, which leaves a single one for the draw.
        store.UpdateUnlockBlock({true, false, true, true, true, true, true, true, true});
        Show(StoryScreen("clear"));
        ShootAfter(tour, game, "Earned", "story_earned_" + ToLower(Kordo::config->characters[index]->characterName));
        // An index that has not moved means that this pass earned nobody. Returning then keeps the
        // loop from repeating the same fighter forever.
        if (store.characterUnlockData.OnUnlockingCharacterIndex == index) return;
    }
}

/// In the touch profile, whose controls must make way.
void WalkContinue(Tour& tour) {
    GameDriver& game = tour.Launch({.profile = Profile::Touch, .settings = {"debug.start=menu"}});
    Player player(game, Hands::Pointer);
    // The chain stops at the first step that fails, so no later step acts on a screen that it was
    // not meant for. WinMatch(2) gives the match to the second player, which is the loss that this
    // walk needs.
    const bool hasLost = player.ReachMainMenu() && player.OpenMode(MenuOptions::Arcade) && player.Confirm("Easy") &&
                         player.Reach("CharacterSelection") && player.ChooseFighter(1, 0) &&
                         player.Reach("ConversationScreen") && player.Confirm("Hints/Skip") && player.WinMatch(2);
    if (!tour.Expect(hasLost, "the first battle is lost")) return;
    ShootAfter(tour, game, "Question", "story_continue");
    WatchVideo(game);
    ShootAfter(tour, game, "Revived", "story_continue_reward");

    // Accepting leads back into the battle, and a second loss brings the question up again, this
    // time to be declined.
    tour.Expect(player.Confirm("Accept") && player.WinMatch(2) && player.Reach("Question"), "it is fought again");
    game.Click("Decline");
    ShootAfter(tour, game, "GameOver", "story_continue_refused");
}

void WalkCredits(Tour& tour) {
    constexpr int Pictures = 5;
    constexpr double SecondsBetween = 6.5;

    GameDriver& game = LaunchWithFighter(tour);
    Kordo::StartCreditsScreen();
    ShootAfter(tour, game, "CreditsPage", "credits_page");
    Kordo::StartCustomCreditsScreen();
    game.RunSeconds(1);
    // The pictures fall at about 1, 7.5, 14, 20.5 and 27 seconds into the credits. The last pass
    // waits too, so the check for the main menu begins at about 33.5 seconds.
    for (int picture = 0; picture < Pictures; ++picture) {
        tour.Shoot(fmt::format("credits_{}", picture));
        game.RunSeconds(SecondsBetween);
    }
    tour.Expect(game.WaitFor(Player::MainMenu), "the credits end in the main menu");
}

void WalkChallengeResult(Tour& tour) {
    constexpr float Seconds = 83.456f;
    // The winner's banner stays up for this long after the result has come.
    constexpr double BannerSeconds = 5;

    GameDriver& game = tour.Launch({.settings = {"debug.start=menu"}});
    Player player(game);
    const bool hasLost = player.ReachMainMenu() && player.OpenMode(MenuOptions::BossBattle) &&
                         player.ChooseFighter(1, 0) && player.WinMatch(2);
    // The buttons come once the video that the loss brings has ended.
    if (tour.Expect(hasLost, "the challenge is lost")) {
        ShootAfter(tour, game, "ChallengeResult/Buttons/Retry", "challenge_failed");
        game.RunSeconds(BannerSeconds);
        tour.Shoot("challenge_failed_later");
    }
    // The success screen is staged, not played: the fighter, the completion flag, the time and the
    // leaderboard entry are all set before the screen opens. The result and the leaderboard get
    // the same time, so the two agree.
    Kordo::SetPlayer1(Kordo::config->characters[Kaxos]);
    Kordo::isChallengeComplete = true;
    Kordo::completeChallengeTime = Seconds;
    LeaderboardDatas::Instance().SetCharacterLeaderboardData(Kaxos, Seconds);
    Kordo::StartAfterChallengeScreen();
    ShootAfter(tour, game, "Complete", "challenge_complete");
}

}  // namespace

void AddStoryLegs(TourLegList& legs) {
    legs.push_back({"story_scenes", WalkScenes});
    legs.push_back({"story_conversations", WalkConversations});
    legs.push_back({"story_reveals", WalkReveals});
    legs.push_back({"story_continue", WalkContinue});
    legs.push_back({"credits", WalkCredits});
    legs.push_back({"challenge_result", WalkChallengeResult});
}
