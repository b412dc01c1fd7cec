/*
 * Leads a story run from battle to battle and stores its clear. The position lives in storyMode: a
 * negative currentGroup means not yet started, and an empty currentBattleInformation after
 * AdvanceStory means nothing is left. After a win _StartStoryModeBattle advances, and the pickers
 * either fill in a battle or move the position on until one is found or the groups run out. It
 * then begins that battle or completes the story. SaveClearIfStoryWon tries the same advance
 * beforehand and undoes it, so a clear can be stored before the ending.
 */
#include "game/story.h"

#include <utility>

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/match_events.h"
#include "core/players.h"
#include "core/stored_keys.h"
#include "core/story.h"
#include "core/subsystems.h"
#include "fighters/character_info.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "screens/flow/mode_starters.h"
#include "screens/flow/process_control_config.h"
#include "screens/story/unlock/arcade_compelete_screen.h"
#include "services/progress/trusk_achi_controller.h"

namespace Kordo::Driver {
namespace {

using Mode = FightsGroupMode;

constexpr int MaxBattlesInGroup = 5;
constexpr int FallbackStage = 0;

// The difficulties that are open after clearing a story on Easy, Normal and Hard.
constexpr int OpenUpToNormal = 0b1100;
// The easiest level has the highest bit, and each harder one adds the next bit below.
constexpr int OpenUpToHard = 0b1110;
constexpr int OpenUpToVeryHard = 0b1111;

/// Null, logged, for an index that names no character.
Ref<CharacterInfo> OpponentOf(const StoryModeBattle& battle) {
    const int index = battle.opponentCharacterIndex;
    if (HasIndex(config->characters, index) && config->characters[index]) return config->characters[index];
    Log::ErrorOnce("The story has a battle against character {}, who does not exist.", index);
    return nullptr;
}

// Compares names and needs a first player, which _StartStoryModeBattle makes sure of.
bool IsPlayersCharacter(const CharacterInfo& character) {
    return character.characterName == GetPlayer1()->characterName;
}

bool IsAllowed(const StoryModeBattle& battle, Mode mode) {
    const Ref<CharacterInfo> opponent = OpponentOf(battle);
    if (!opponent) return false;
    switch (mode) {
        case Mode::FightAgainstWithSelfCharacter: return IsPlayersCharacter(*opponent);
        case Mode::FightAgainstExceptSelfCharacterInTheGroupInRandomOrder:
        case Mode::FightAgainstExceptSelfCharacterInTheGroupInTheDefinedOrder: return !IsPlayersCharacter(*opponent);
        default: return storyMode.canFightAgainstHimself || !IsPlayersCharacter(*opponent);
    }
}

// The pointers lead into the group's own list, so they are good only as long as that list is
// unchanged.
std::vector<const StoryModeBattle*> OpenBattles(const FightsGroup& group) {
    std::vector<const StoryModeBattle*> open;
    for (const StoryModeBattle& battle : group.opponents) {
        const bool isWon = storyMode.defeatedOpponents.contains(battle.opponentCharacterIndex);
        if (!isWon && IsAllowed(battle, group.mode)) open.push_back(&battle);
    }
    return open;
}

const FightsGroup* CurrentGroup() {
    const std::vector<FightsGroup>& groups = storyMode.characterStory->fightsGroups;
    return HasIndex(groups, storyMode.currentGroup) ? &groups[storyMode.currentGroup] : nullptr;
}

void MoveToNextGroup() {
    ++storyMode.currentGroup;
    storyMode.currentBattle = 0;
    storyMode.defeatedOpponents.clear();
}

void MoveToNextBattle(int battlesInGroup) {
    // With three battles the position goes 0, 1, 2, and the next step opens the following group at
    // 0.
    if (storyMode.currentBattle < battlesInGroup - 1) {
        ++storyMode.currentBattle;
    } else {
        MoveToNextGroup();
    }
}

int BattlesIn(const FightsGroup& group) {
    // This mode sets its own number of fights; the others end after five, or sooner if the group
    // is smaller.
    if (group.mode == Mode::FightAgainstSeveralOpponentsInTheGroupInRandomOrder) return group.maxFights;
    return std::min(Count(group.opponents), MaxBattlesInGroup);
}

// Each of these three takes a battle from the group, or else moves the position on.

void PickInOrder(const FightsGroup& group) {
    if (group.opponents.empty()) return MoveToNextGroup();
    // A random group that ran out leaves its count of battles behind.
    if (!HasIndex(group.opponents, storyMode.currentBattle)) storyMode.currentBattle = 0;
    const StoryModeBattle& battle = group.opponents[storyMode.currentBattle];
    // A barred battle is stepped over using the group's full length, without the cap in BattlesIn.
    // AdvanceStory then calls again with the new position.
    if (!IsAllowed(battle, group.mode)) return MoveToNextBattle(Count(group.opponents));
    storyMode.currentBattleInformation = battle;
}

void PickMirrorMatch(const FightsGroup& group) {
    const std::vector<const StoryModeBattle*> open = OpenBattles(group);
    if (open.empty()) return MoveToNextGroup();
    storyMode.currentBattleInformation = *open.front();
}

void PickAtRandom(const FightsGroup& group) {
    const std::vector<const StoryModeBattle*> open = OpenBattles(group);
    if (open.empty()) {
        // Unlike MoveToNextGroup, this keeps currentBattle and defeatedOpponents, so opponents
        // beaten here stay out of a random group that follows.
        ++storyMode.currentGroup;
        return;
    }
    // A copy, since the change below must not reach the story's own data.
    StoryModeBattle battle = *open[Random::Shared().Range(0, Count(open))];
    // From the fifth battle on, at position 4 or higher, the conversation afterwards is dropped.
    if (storyMode.currentBattle >= MaxBattlesInGroup - 1) battle.conversationAfterBattle = nullptr;
    storyMode.currentBattleInformation = std::move(battle);
}

void PickBattle(const FightsGroup& group) {
    switch (group.mode) {
        case Mode::FightAgainstAllOpponentsInTheGroupInTheDefinedOrder:
        case Mode::FightAgainstExceptSelfCharacterInTheGroupInTheDefinedOrder: return PickInOrder(group);
        case Mode::FightAgainstWithSelfCharacter: return PickMirrorMatch(group);
        default: return PickAtRandom(group);
    }
}

void SelectStageOf(const StoryModeBattle& battle) {
    const std::vector<int>& possibleStages = battle.possibleStagesIndexes;
    // Drawn anew only after a win, so a battle repeated after a loss keeps its stage.
    if (player1WonLastBattle) lastStageIndex = Random::Shared().Range(0, Count(possibleStages));
    // An empty list ends up at -1 as well, which is logged and replaced by the fallback stage.
    int stage = HasIndex(possibleStages, lastStageIndex) ? possibleStages[lastStageIndex] : -1;
    if (!HasIndex(config->stages, stage)) {
        Log::Error("The story's battle against character {} names no stage.", battle.opponentCharacterIndex);
        stage = FallbackStage;
    }
    if (HasIndex(config->stages, stage)) SetStage(config->stages[stage]);
}

void BeginBattle(const StoryModeBattle& battle, float fadeTime) {
    const Ref<CharacterInfo> opponent = OpponentOf(battle);
    if (!opponent) return;
    SetPlayer2(opponent);
    // Keeps a mirror match apart: against the same character in colour 0, player 2 takes 1. In
    // every other case 0 is free or does no harm.
    P2SelectColor = IsPlayersCharacter(*opponent) && P1SelectColor == 0 ? 1 : 0;
    SelectStageOf(battle);
    _StartStoryModeConversationBeforeBattleScreen(battle.conversationBeforeBattle, fadeTime);
}

int DifficultiesOpenedBy(AIDifficultyLevel cleared) {
    switch (cleared) {
        case AIDifficultyLevel::Easy: return OpenUpToNormal;
        case AIDifficultyLevel::Normal: return OpenUpToHard;
        case AIDifficultyLevel::Hard: return OpenUpToVeryHard;
        // Adds no bits, so the stored difficulties stay as they are.
        default: Log::Info("SomeThing wrong"); return 0;
    }
}

void UnlockHarderDifficulty() {
    const AIDifficultyLevel cleared =
        processControlConfig ? processControlConfig->_cpuDifficult : config->aiOptions.selectedDifficultyLevel;
    const int open = PlayerPrefsMgr::GetInt(UnlockDifficultKey, DefaultUnlockDifficult);
    // Combined with what is stored, so nothing is ever locked again: 1111 with 1100 from a clear
    // on Easy stays 1111.
    PlayerPrefsMgr::SetInt(UnlockDifficultKey, open | DifficultiesOpenedBy(cleared));
    PlayerPrefsMgr::Save();
}

/// The run's clear has been stored.
bool isClearSaved = false;

void SaveClear() {
    // SaveClearIfStoryWon and CompleteStory can both get here in one run; only the first stores
    // the clear. AdvanceStory resets the flag when a run starts.
    if (std::exchange(isClearSaved, true)) return;
    UnlockHarderDifficulty();
    ArcadeCompeleteScreen::EarnClear();
}

/// Whether the next step of the run finds no battle left. It looks ahead without moving the run on.
bool IsStoryWon() {
    // A run not yet started is turned away, because AdvanceStory would raise OnStoryModeStarted
    // and reset isClearSaved, which the restore below does not undo.
    if (!storyMode.characterStory || !player1WonLastBattle || storyMode.currentGroup < 0) return false;
    const StoryModeInfo position = storyMode;
    // The look ahead may draw random numbers. Putting the generator back lets the real step draw
    // the same ones.
    const Random dice = Random::Shared();
    AdvanceStory();
    const bool isWon = !storyMode.currentBattleInformation;
    storyMode = position;
    Random::Shared() = dice;
    return isWon;
}

void CompleteStory(float fadeTime) {
    const Ref<CharacterInfo> champion = GetPlayer1();
    OnStoryModeCompleted.Raise(champion);
    _StartStoryModeEndingScreen(fadeTime);
    TruskAchiController::Instance().UnlockCharacterFinishedArcade(champion->characterName);
    SaveClear();
}

}  // namespace

void AdvanceStory() {
    if (storyMode.currentGroup < 0) {
        isClearSaved = false;
        OnStoryModeStarted.Raise(GetPlayer1());
        storyMode.currentGroup = 0;
        storyMode.currentBattle = 0;
    } else if (const FightsGroup* group = CurrentGroup()) {
        MoveToNextBattle(BattlesIn(*group));
    }
    // Without this the loop would not run and the battle just won would come up again.
    storyMode.currentBattleInformation.reset();
    while (!storyMode.currentBattleInformation && CurrentGroup()) PickBattle(*CurrentGroup());
}

void SaveClearIfStoryWon() {
    if (IsStoryWon()) SaveClear();
}

void _StartStoryModeBattle(float fadeTime) {
    if (!storyMode.characterStory || !GetPlayer1()) return Log::Error("The story cannot go on: none was chosen.");
    // Has to be true at the start of a run too, as only AdvanceStory opens the first group. After
    // a loss the battle information is still there, so the same battle begins again.
    if (player1WonLastBattle) AdvanceStory();
    if (storyMode.currentBattleInformation) {
        BeginBattle(*storyMode.currentBattleInformation, fadeTime);
    } else {
        CompleteStory(fadeTime);
    }
}

}  // namespace Kordo::Driver
