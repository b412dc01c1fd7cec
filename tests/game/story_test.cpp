/*
 * Plays through story mode's choice of opponents and stages without running a fight. Begin puts a
 * hand-made story into the shared Kordo::storyMode with character 0 as player 1, and the tests
 * then move it on by AdvanceStory or _StartStoryModeBattle and read who comes next. The progress,
 * such as the current group, the beaten opponents and who won last, outlives a run, so a new run
 * has to start with Begin. The last two tests cover the difficulty kept in the settings store and
 * the removal of indexes that point nowhere.
 */
#include "core/story.h"

#include <algorithm>

#include "core/battle_flow.h"
#include "core/core_fixture.h"
#include "core/match_events.h"
#include "core/players.h"
#include "core/subsystems.h"
#include "game/story.h"
#include "platform/storage/settings.h"
#include "screens/flow/process_control_config.h"
#include "screens/screen_kinds.h"

namespace {

constexpr auto Several = FightsGroupMode::FightAgainstSeveralOpponentsInTheGroupInRandomOrder;
constexpr auto Shuffled = FightsGroupMode::FightAgainstAllOpponentsInTheGroupInRandomOrder;
constexpr auto Ordered = FightsGroupMode::FightAgainstAllOpponentsInTheGroupInTheDefinedOrder;
constexpr auto OthersShuffled = FightsGroupMode::FightAgainstExceptSelfCharacterInTheGroupInRandomOrder;
constexpr auto OthersOrdered = FightsGroupMode::FightAgainstExceptSelfCharacterInTheGroupInTheDefinedOrder;
constexpr auto Mirror = FightsGroupMode::FightAgainstWithSelfCharacter;

/// The opponents are letters, "A" for character 0.
FightsGroup Group(FightsGroupMode mode, std::string_view opponents) {
    FightsGroup group;
    group.mode = mode;
    // Bounds the Several mode: of "BCD" it gives two battles, while the Shuffled group gives all
    // four of "ABCD".
    group.maxFights = 2;
    for (const char name : opponents) {
        StoryModeBattle& battle = group.opponents.emplace_back();
        battle.opponentCharacterIndex = name - 'A';
        // Stage 0 is left out, so a test can tell a stage that was chosen from the first one in
        // the config.
        battle.possibleStagesIndexes = {1, 2};
    }
    return group;
}

class Story : public CoreTest {
protected:
    /// The player is "A".
    void Begin(std::vector<FightsGroup> groups, bool mayFightSelf = false) {
        story.fightsGroups = std::move(groups);
        // Cleared as a whole before the fields are set, so no beaten opponent of an earlier case
        // remains.
        Kordo::storyMode = {};
        // Only the address is handed over, so the groups must be in place in the fixture's own
        // story, which has to outlive the run.
        Kordo::storyMode.characterStory = &story;
        Kordo::storyMode.canFightAgainstHimself = mayFightSelf;
        // Stands before the first group, so that the first advance enters group 0.
        Kordo::storyMode.currentGroup = -1;
        // A loss would make the story repeat its battle instead of moving on.
        Kordo::player1WonLastBattle = true;
        Kordo::SetPlayer1(Config().characters[0]);
    }

    /// Wins every battle, and gives the opponents.
    static std::string WinToTheEnd() {
        std::string beaten;
        // The story is over when an advance leaves no current battle.
        for (Kordo::Driver::AdvanceStory(); Kordo::storyMode.currentBattleInformation; Kordo::Driver::AdvanceStory()) {
            const int opponent = Kordo::storyMode.currentBattleInformation->opponentCharacterIndex;
            // Written down here because no fight ends in this loop that could record it.
            Kordo::storyMode.defeatedOpponents.insert(opponent);
            beaten += static_cast<char>('A' + opponent);
        }
        return beaten;
    }

    CharacterStory story;
};

// Ordered drops "A" only when the player may not meet himself, as "BAC" becomes "BC". The Others
// modes drop him even when he may, so "ABA" leaves "B", and Mirror keeps nobody but him. "Z" is
// character 25, which does not exist, and is passed over. A group that yields nobody does not end
// the story: the next group follows at once.
TEST_F(Story, GroupsOfEveryModeYieldTheirOpponents) {
    const struct {
        std::vector<FightsGroup> groups;
        bool mayFightSelf;
        const char* opponents;
    } cases[] = {
        {{Group(Ordered, "BAC")}, true, "BAC"},
        {{Group(Ordered, "BAC")}, false, "BC"},
        {{Group(OthersOrdered, "ABA"), Group(Mirror, "BA"), Group(Shuffled, "D")}, true, "BAD"},
        {{Group(Ordered, "BCDBCDB")}, false, "BCDBC"},
        {{Group(Ordered, ""), Group(Shuffled, ""), Group(Mirror, "C"), Group(Ordered, "D")}, false, "D"},
        {{Group(Ordered, "ZB"), Group(Shuffled, "Z")}, false, "B"},
        // The random group runs out in its second battle, a position that the next one does not have.
        {{Group(OthersShuffled, "AB"), Group(Ordered, "D")}, true, "BD"},
    };
    for (const auto& c : cases) {
        Begin(c.groups, c.mayFightSelf);
        EXPECT_EQ(WinToTheEnd(), c.opponents);
    }
}

TEST_F(Story, RandomGroupsVaryTheirOrderAndRepeatNobody) {
    std::set<std::string> orders;
    for (int run = 0; run < 60; ++run) {
        Begin({Group(Several, "BCD"), Group(Shuffled, "ABCD")}, true);
        std::string beaten = WinToTheEnd();
        // Kept before the sort below destroys the order.
        orders.insert(beaten);
        ASSERT_EQ(beaten.size(), 6u);
        EXPECT_NE(beaten[0], beaten[1]);
        // Two battles come from the first group and four from the second. Sorted, the four must be
        // each character once, so those beaten in the first group do come again in the second.
        std::sort(beaten.begin() + 2, beaten.end());
        EXPECT_EQ(beaten.substr(2), "ABCD");
    }
    // Six ordered pairs out of "BCD" times 24 orders of "ABCD" make 144 possible results, so 60
    // runs give far more than ten unless the order is stuck.
    EXPECT_GT(orders.size(), 10u);
}

TEST_F(Story, ALossRepeatsTheBattleOnTheSameStage) {
    Begin({Group(Ordered, "AB")}, true);
    for (StoryModeBattle& battle : story.fightsGroups.front().opponents) {
        battle.conversationBeforeBattle = SceneObject::Create("Conversation")->Add<StoryModeScreen>();
    }
    Kordo::_StartStoryModeBattle(0);
    const Ref<StageOptions> stage = Kordo::GetStage();
    EXPECT_NE(stage, Config().stages[0]);
    // The first opponent is the player's own character and takes the other color; "B" below needs
    // none and gets 0.
    EXPECT_EQ(Kordo::P2SelectColor, 1);

    // The winner comes first. The opponent here is the same character as player 1, so another
    // character is named to make this a loss.
    Kordo::FireGameEnds(Config().characters[1], Kordo::GetPlayer1());
    // There are two possible stages, so a fresh draw each time would agree twenty times in a row
    // about once in a million.
    for (int retry = 0; retry < 20; ++retry) {
        Kordo::_StartStoryModeBattle(0);
        EXPECT_EQ(Kordo::GetPlayer2()->characterName, "A");
        EXPECT_EQ(Kordo::GetStage(), stage);
    }
    Kordo::FireGameEnds(Kordo::GetPlayer1(), Config().characters[1]);
    Kordo::_StartStoryModeBattle(0);
    EXPECT_EQ(Kordo::GetPlayer2()->characterName, "B");
    EXPECT_EQ(Kordo::P2SelectColor, 0);
}

TEST_F(Story, ClearingItSavesTheNextDifficultyAsOpen) {
    int completions = 0;
    Kordo::OnStoryModeCompleted.Subscribe([&](Kordo::CharacterArg) { ++completions; });
    Kordo::processControlConfig = SceneObject::Create("Flow")->Add<ProcessControlConfig>();
    const struct {
        AIDifficultyLevel cleared;
        int open;
    } cases[] = {{AIDifficultyLevel::VeryEasy, 8},
                 {AIDifficultyLevel::Normal, 14},
                 {AIDifficultyLevel::Easy, 14},
                 {AIDifficultyLevel::Hard, 15}};
    // The cases share one store and depend on their order: Easy is cleared after Normal and must
    // leave the 14 as it is.
    for (const auto& c : cases) {
        Kordo::processControlConfig->_cpuDifficult = c.cleared;
        // A story without groups is over at its first advance, so starting a battle counts as
        // clearing it.
        Begin({});
        Kordo::_StartStoryModeBattle(0);
        // A second store on the same path shows what was written out and not just what the shared
        // one holds in memory.
        EXPECT_EQ(SettingsStore(SettingsStore::Shared().Path()).Get("UnlockDifficult", 0), c.open);
    }
    EXPECT_EQ(completions, 4);
}

TEST_F(Story, ValidationDropsWhatPointsNowhere) {
    StoryMode& mode = Config().storyMode;
    mode.selectableCharactersInStoryMode = {1, 7};
    mode.selectableCharactersInVersusMode = {-1, 2};
    mode.characterStories.Add(7, std::make_shared<CharacterStory>());
    mode.defaultStory = std::make_shared<CharacterStory>();
    FightsGroup& group = mode.defaultStory->fightsGroups.emplace_back(Group(Ordered, "ZBZCD"));
    group.opponents[1].possibleStagesIndexes = {3, 2};
    group.opponents[4].possibleStagesIndexes = {-1};
    Config().ValidateStoryModeInformation();

    EXPECT_EQ(mode.selectableCharactersInStoryMode, std::vector{1});
    EXPECT_EQ(mode.selectableCharactersInVersusMode, std::vector{2});
    EXPECT_EQ(mode.characterStories.Keys(), std::vector{1});
    // Both battles against "Z" go, which moves "B", "C" and "D" to positions 0 to 2.
    ASSERT_EQ(group.opponents.size(), 3u);
    EXPECT_EQ(group.opponents[0].possibleStagesIndexes, std::vector{2});
    // Losing its only stage does not cost "D" the battle: it is given stage 1.
    EXPECT_EQ(group.opponents[2].possibleStagesIndexes, std::vector{1});
}

}  // namespace
