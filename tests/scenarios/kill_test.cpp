/// The game killed at random moments of play, and launched again on the same data folder: it starts, and keeps all
/// that it had shown as earned or chosen.
#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <thread>

#include "core/battle_flow.h"
#include "core/sound.h"
#include "core/stored_keys.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/base/files.h"
#include "platform/base/temp_folder.h"
#include "platform/math/random.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scene_object.h"
#include "screens/story/unlock/character_unlock_controller.h"
#include "sim/child_process.h"
#include "sim/settings_walk.h"
#include "support/story_player.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Cycles = 12;
/// Wall-clock seconds. A session that gets nowhere in this time has failed.
constexpr double LongestSession = 90;
constexpr double LongestStartUp = 60;
/// A kill lands this long after the launch has checked what it found, at most; every fourth one lands in the start
/// up instead, within this long of it.
constexpr double LatestKill = 4;
constexpr double LatestKillInStartUp = 0.5;

/// What the game holds as earned or chosen, all of which it has shown or may show at any moment.
struct Progress {
    int unlockingIndex = 0;
    int unlockingBlocks = 0;
    int unlockedCharacters = 0;
    int difficulties = 0;
    float musicVolume = 0;
    float soundVolume = 0;
    std::array<float, CharacterUnlockController::CharacterCount> bestTimes{};
    bool isChoosingVolumes = false;

    static Progress Now() {
        const CharacterUnlockData& unlocks = CharacterUnlockController::Instance().characterUnlockData;
        Progress now{.unlockingIndex = unlocks.OnUnlockingCharacterIndex,
                     .unlockingBlocks = unlocks.OnUnlockingProgress,
                     .unlockedCharacters = unlocks.UnlockedCharacter,
                     .difficulties = PlayerPrefsMgr::GetInt(Kordo::UnlockDifficultKey),
                     .musicVolume = Kordo::GetMusicVolume(),
                     .soundVolume = Kordo::GetSoundFXVolume()};
        for (std::size_t index = 0; index < now.bestTimes.size(); ++index) {
            now.bestTimes[index] = PlayerPrefsMgr::GetFloat(fmt::format("Character{}BestScore", index), 0);
        }
        return now;
    }

    std::string Line() const {
        std::ostringstream line;
        // Enough digits for every float to read back as itself.
        line << std::setprecision(9) << unlockingIndex << ' ' << unlockingBlocks << ' ' << unlockedCharacters << ' '
             << difficulties << ' ' << musicVolume << ' ' << soundVolume;
        for (const float time : bestTimes) line << ' ' << time;
        line << ' ' << isChoosingVolumes;
        return line.str() + '\n';
    }

    static std::optional<Progress> FromLine(const std::string& text) {
        std::istringstream line(text);
        Progress read;
        line >> read.unlockingIndex >> read.unlockingBlocks >> read.unlockedCharacters >> read.difficulties >>
            read.musicVolume >> read.soundVolume;
        for (float& time : read.bestTimes) line >> time;
        line >> read.isChoosingVolumes;
        return line ? std::optional(read) : std::nullopt;
    }

    bool operator==(const Progress&) const = default;
};

bool Includes(int mask, int part) { return (mask & part) == part; }

/// What a launch finds must be all that the last one showed, or more.
void ExpectKept(const Progress& shown, const Progress& found) {
    const std::string both = "shown " + shown.Line() + "found " + found.Line();
    EXPECT_TRUE(found.unlockingIndex > shown.unlockingIndex || (found.unlockingIndex == shown.unlockingIndex &&
                                                                Includes(found.unlockingBlocks, shown.unlockingBlocks)))
        << both;
    EXPECT_TRUE(Includes(found.unlockedCharacters, shown.unlockedCharacters)) << both;
    EXPECT_TRUE(Includes(found.difficulties, shown.difficulties)) << both;
    if (!shown.isChoosingVolumes) {
        EXPECT_EQ(found.musicVolume, shown.musicVolume) << both;
        EXPECT_EQ(found.soundVolume, shown.soundVolume) << both;
    }
    for (std::size_t index = 0; index < shown.bestTimes.size(); ++index) {
        const float best = shown.bestTimes[index];
        EXPECT_TRUE(best == 0 || (found.bestTimes[index] > 0 && found.bestTimes[index] <= best)) << both;
    }
}

/// Appends every change of the progress to a file, at the end of each frame. A write that has returned outlives a
/// kill of the process.
class Journal {
public:
    explicit Journal(const std::string& path) : file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644)) {}
    ~Journal() { close(file); }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void Follow() {
        shown = Progress::Now();
        MainLoop::OnFrameEnd.Subscribe([this] {
            Progress now = Progress::Now();
            // The options page plays a volume while it is being chosen, and may or may not have applied it when the
            // game dies; once the page has gone, what it applied must be kept.
            now.isChoosingVolumes = SceneObject::Find("OptionSetting") != nullptr;
            if (now.isChoosingVolumes) {
                now.musicVolume = shown.musicVolume;
                now.soundVolume = shown.soundVolume;
            }
            shown = now;
            const std::string line = now.Line();
            if (line == last) return;
            last = line;
            EXPECT_EQ(write(file, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        });
    }

    static std::optional<Progress> Last(const std::string& path) {
        std::ifstream lines(path);
        std::optional<Progress> last;
        for (std::string line; std::getline(lines, line);) {
            if (const auto read = Progress::FromLine(line)) last = read;
        }
        return last;
    }

private:
    const int file;
    Progress shown;
    std::string last;
};

// The session: the story, the challenge and a change of options, over and over, each from the main menu. A step
// that does not come off ends the session without a verdict: the next launch goes on from the main menu.

bool PlayStory(StoryPlayer& player, Random& dice) {
    constexpr int Battles = 6;
    if (!player.Begin(0) || !player.Skip("OpeningScreen")) return false;
    for (int battle = 1; battle <= Battles; ++battle) {
        if (!player.Skip("ConversationScreen") || !player.WinMatch(1)) return false;
        if (battle == Battles - 1 && !player.Skip("GatesScreen")) return false;
        if (battle >= Battles - 1) continue;
        if (dice.Range(0, 2) == 0) {
            if (!player.Decline("RevealScreen")) return false;
        } else if (!player.Accept("RevealScreen") || !player.Accept("Reward")) {
            return false;
        }
    }
    return player.Accept("Bonus") && player.Accept("Reward") && player.Accept("Farewell") &&
           player.Reach(Player::MainMenu);
}

bool PlayChallenge(GameDriver& game, Player& player, Random& dice) {
    if (!player.ReachMainMenu() || !player.OpenMode(MenuOptions::BossBattle) || !player.Reach("CharacterSelection") ||
        !player.ChooseFighter(1, 0) || !player.WaitForFight()) {
        return false;
    }
    game.RunSeconds(dice.Range(0.5f, 3.0f));
    if (!player.WinMatch(1) || !player.Reach("Buttons/Leave")) return false;
    player.Move(1, 0);
    return player.Confirm("Buttons/Leave") && player.Reach(Player::MainMenu);
}

/// One step of the music's volume, up or down, applied.
bool ChangeMusic(GameDriver& game, Random& dice) {
    using enum KeyCode;
    constexpr int MusicRow = 4;
    constexpr int ApplyRow = 8;
    if (!OpenOptions(game)) return false;
    game.Press(T);
    game.Press(S, MusicRow);
    game.Press(dice.Range(0, 2) == 0 ? A : D);
    game.Press(S, ApplyRow - MusicRow);
    game.Press(T);
    game.Press(G, 2);
    return Player(game).Reach(Player::MainMenu);
}

/// A launch: checks what the last one left, says so, and plays until it is killed.
bool Session(const std::string& folder, int cycle) {
    const std::string journalPath = folder + "/journal";
    GameDriver game({.settings = {"debug.start=menu"}, .dataFolder = folder + "/data", .seed = std::uint64_t(cycle)});
    StoryPlayer player(game, Hands::Keys);
    if (!player.ReachMainMenu()) return false;
    if (const std::optional<Progress> shown = Journal::Last(journalPath)) ExpectKept(*shown, Progress::Now());
    if (testing::Test::HasFailure()) return false;
    Journal journal(journalPath);
    journal.Follow();
    std::ofstream(folder + "/checked" + std::to_string(cycle)).put('\n');

    Random dice(cycle);
    for (int round = cycle;; ++round) {
        bool done = false;
        switch (round % 3) {
            case 0: done = PlayStory(player, dice); break;
            case 1: done = PlayChallenge(game, player, dice); break;
            default: done = ChangeMusic(game, dice); break;
        }
        if (!done) return !testing::Test::HasFailure();
    }
}

bool AppearsWithin(const std::string& path, ChildProcess& child, double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!Files::Exists(path) && !child.HasEnded() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Files::Exists(path);
}

TEST(Kill, AtRandomMomentsOfPlayLosesNothingThatWasShownAndTheGameStartsAgain) {
    const TempFolder folder;
    const std::uint64_t seed = Random::FreshSeed();
    Random dice(seed);
    for (int cycle = 0; cycle < Cycles; ++cycle) {
        SCOPED_TRACE(fmt::format("cycle {} of the kills drawn from {}", cycle, seed));
        ChildProcess session([&] { return Session(folder.path, cycle); });
        const bool isInStartUp = cycle % 4 == 3;
        const auto start = Clock::now();
        if (!isInStartUp) {
            ASSERT_TRUE(AppearsWithin(folder.path + "/checked" + std::to_string(cycle), session, LongestStartUp))
                << "the launch did not start, or found less than the last one had shown";
        }
        const float latest = isInStartUp ? float(LatestKillInStartUp) : float(LatestKill);
        const auto kill =
            (isInStartUp ? start : Clock::now()) + std::chrono::duration<double>(dice.Range(0.0f, latest));
        while (Clock::now() < kill && !session.HasEnded()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (session.HasEnded()) {
            EXPECT_TRUE(session.Finish()) << "the session failed before it was killed";
        } else {
            session.Signal(SIGKILL);
            session.Finish(LongestSession);
        }
    }
    ChildProcess last([&] { return Session(folder.path, Cycles); });
    EXPECT_TRUE(AppearsWithin(folder.path + "/checked" + std::to_string(Cycles), last, LongestStartUp));
    ASSERT_TRUE(Journal::Last(folder.path + "/journal")) << "nothing was ever earned";
}

}  // namespace
