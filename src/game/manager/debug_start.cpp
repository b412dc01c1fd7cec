/*
 * Turns deployment settings into a configuration that starts a battle or the main menu directly.
 * LoadConfig reads the wanted start, loads the configuration and writes the chosen fighters, stage
 * and options into it. OverrideStoredRules and StartGameImmediately later work on Kordo::config,
 * so that configuration has to be published there before they are called. A bad choice of fighter
 * or stage is logged and replaced, while an unknown start gives no configuration.
 */
#include "game/manager/debug_start.h"

#include "core/ai_settings.h"
#include "core/config.h"
#include "core/players.h"
#include "core/scene_commands.h"
#include "fighters/ai/computer_players.h"
#include "game/loading/a_bundle.h"
#include "game/loading/move_data.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/math/random.h"
#include "platform/scene/scenes.h"
#include "platform/storage/deployment.h"
#include "screens/starters.h"

namespace DebugStart {
namespace {

/// Loaded when the configuration has no selected stage.
constexpr const char* DefaultScene = "Stage04";

/// The entry whose index the setting gives; the first, logged, for a setting that is no index in range.
template <class T>
Ref<T> Pick(const std::vector<Ref<T>>& list, std::string_view setting) {
    // A missing setting reads as "0" and so picks the first entry without a warning. With 5
    // entries, "7" gives the first warning below and "abc" the second, and both end at the first
    // entry.
    const std::string text = Deployment::Text(setting, "0");
    const std::optional<int> index = ParseInt(text);
    if (index && HasIndex(list, *index)) return list[*index];
    if (index) {
        Log::Warning("{} is {}, but there are only {} to choose from.", setting, *index, list.size());
    } else {
        Log::Warning("{} is \"{}\", but must be a number.", setting, text);
    }
    // An empty list gives null, which callers have to expect.
    return list.empty() ? nullptr : list.front();
}

bool IsRealStage(const Ref<StageOptions>& stage) { return stage && stage->stageName != "Random"; }

/// The random entry of the stages stands for any of the others, as in the stage selection.
Ref<StageOptions> PickStage(const std::vector<Ref<StageOptions>>& stages) {
    Ref<StageOptions> stage = Pick(stages, "debug.stage");
    // The last test guarantees that the loop below can end: it is reached with at least one real
    // stage in the list.
    if (!stage || IsRealStage(stage) || std::none_of(stages.begin(), stages.end(), IsRealStage)) return stage;
    // Entry 0 is merely the starting point. If it is the random one, indices are drawn until a
    // real stage comes up; if it is real, it is taken without a draw.
    int index = 0;
    while (!IsRealStage(stages[index])) index = Random::Shared().Range(0, Count(stages));
    return stages[index];
}

void SetUpBattle(GlobalInfo& info, bool isTraining) {
    DebugOptions& options = info.debugOptions;
    options.startGameImmediately = true;
    options.trainingMode = isTraining;
    options.skipLoadingScreen = !Deployment::Flag("debug.loadingScreen");
    options.IsUseCurrentScene = false;
    info.p1CharStorage = Pick(info.characters, "debug.p1");
    info.p2CharStorage = Pick(info.characters, "debug.p2");
    info.selectedStage = PickStage(info.stages);
    info.p1CPUControl = Deployment::Flag("debug.p1Cpu");
    // In training player 2 is run by the computer, whatever its setting says.
    info.p2CPUControl = isTraining || Deployment::Flag("debug.p2Cpu");
    info.roundOptions.totalRounds = Deployment::Int("debug.rounds", info.roundOptions.totalRounds);
    Kordo::P1SelectColor = Deployment::Int("debug.p1Skin");
    // Two picks of the same record put player 2 in colour 1 unless a setting names another, so the
    // fighters differ. Both picks must therefore be made before this line.
    Kordo::P2SelectColor = Deployment::Int("debug.p2Skin", info.p1CharStorage == info.p2CharStorage ? 1 : 0);
}

}  // namespace

Ref<GlobalInfo> LoadConfig() {
    const std::string start = Deployment::Text("debug.start");
    // No setting is the normal case and is not logged; the caller gets null as it does after an
    // error.
    if (start.empty()) return nullptr;
    if (start != "versus" && start != "training" && start != "menu") {
        Log::Error("debug.start is \"{}\", but must be versus, training or menu.", start);
        return nullptr;
    }
    // Blocks and tries once, so a missing bundle is reported here instead of being awaited without
    // end.
    Ref<GlobalInfo> info = ABundle::LoadAtOnce<GlobalInfo>(ABundleVal::GlobalInfoName);
    if (!info) {
        Log::Error("The configuration bundle {} is missing or damaged.",
                   ABundleVal::PathOf(ABundleVal::GlobalInfoName));
        return nullptr;
    }
    if (start == "menu") {
        // Leaves the battle options as the bundle has them and just sets the command for the next
        // scene.
        Kordo::CacheCommand = SwitchCommand::GoToMainMenu;
    } else {
        SetUpBattle(*info, start == "training");
    }
    return info;
}

void OverrideStoredRules() {
    // The rules stay untouched unless the configuration asks for an immediate battle, as
    // SetUpBattle makes it do.
    if (!Kordo::config->debugOptions.startGameImmediately) return;
    RoundOptions& rules = Kordo::config->roundOptions;
    // A clock of no time would never run out.
    const float timer = Deployment::Float("debug.timer", rules.timer);
    // Zero and negative values fail this test, and the stored timer stays. Infinity passes.
    if (timer > 0) {
        rules.timer = timer;
    } else {
        Log::Warning("debug.timer is \"{}\", but must be seconds more than 0, or inf.",
                     Deployment::Text("debug.timer"));
    }
    rules.AreaID = Deployment::Int("debug.area", rules.AreaID);
    // A name that matches no level leaves the difficulty as it was.
    if (const auto level = EnumFromName<AIDifficultyLevel>(Deployment::Text("debug.difficulty"))) {
        Kordo::SetTrainingAIDifficulty(*level);
    }
}

void StartGameImmediately(bool isFirstScene) {
    const GlobalInfo& info = *Kordo::config;
    Kordo::gameMode = info.debugOptions.trainingMode ? GameMode::TrainingRoom : GameMode::VersusMode;
    Kordo::SetPlayer1(info.p1CharStorage);
    Kordo::SetPlayer2(info.p2CharStorage);
    Kordo::SetCPU(1, info.p1CPUControl);
    Kordo::SetCPU(2, info.p2CPUControl);
    // The loading screen attaches the moves and loads the stage itself, so the steps below are for
    // a start without it.
    if (!info.debugOptions.skipLoadingScreen) return Kordo::StartLoadingBattleScreen();

    // Done before the stage is loaded, as no loading screen will fetch the moves. When both
    // players share a record, the second call finds it attached and returns.
    MoveData::AttachAtOnce(info.p1CharStorage);
    MoveData::AttachAtOnce(info.p2CharStorage);
    // A later scene is used as it stands; loading the stage again from there would start over.
    if (isFirstScene && !info.debugOptions.IsUseCurrentScene) {
        Scenes::Load(info.selectedStage ? info.selectedStage->stageSceneName : DefaultScene);
    }
}

}  // namespace DebugStart
