/// The data folder damaged in the ways a player's machine damages it, and the game launched on it again: it keeps
/// every record that could be kept, says on screen what it set aside, and stays the same player online.
#include <gmock/gmock.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "core/stored_keys.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/accounts/device.h"
#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/base/temp_folder.h"
#include "platform/math/random.h"
#include "platform/storage/settings.h"
#include "screens/menus/store_notice_banner.h"
#include "screens/story/unlock/character_unlock_controller.h"
#include "sim/child_process.h"
#include "sim/game_driver.h"
#include "sim/player.h"
#include "sim/text_pipe.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using Records = std::map<std::string, SettingsStore::Value>;

constexpr int Japanese = 3;
constexpr int Unlocked = 0b10'0110'1011;
constexpr int Difficulties = 0b111;
/// Seconds of the game's time within which a notice must be up.
constexpr double NoticeWithin = 5;

/// What the first launch earned, and how the files stood then.
struct Earned {
    /// As the last save left them, and as the one before it, which the last good copy holds.
    Records last;
    Records before;
    std::string identity;
};

/// Runs a launch in a process of its own, which ends without the shutdown's save.
bool InChild(const std::function<void()>& play, bool isUnprivileged = false) {
    const auto work = [&] {
        play();
        std::fflush(nullptr);
        std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        return true;
    };
    return isUnprivileged ? RunUnprivileged(work) : RunInChild(work);
}

DriverOptions Options(const std::string& folder) { return {.settings = {"debug.start=menu"}, .dataFolder = folder}; }

/// A launch that chooses Japanese, earns unlocks and a best time, and saves twice, the second time with a better one.
Earned Earn(const std::string& folder) {
    const bool hasEarned = InChild([&] {
        GameDriver game(Options(folder));
        ASSERT_TRUE(Player(game).ReachMainMenu());
        PlayerPrefsMgr::SetInt("LanuageIndexKey_2", Japanese);
        PlayerPrefsMgr::SetInt("UnlockedCharacter", Unlocked);
        PlayerPrefsMgr::SetInt(Kordo::UnlockDifficultKey, Difficulties);
        PlayerPrefsMgr::SetString("PlayerName", "Ada Lovelace");
        PlayerPrefsMgr::SetFloat("Character0BestScore", 61.5f);
        PlayerPrefsMgr::Save();
        PlayerPrefsMgr::SetFloat("Character1BestScore", 47.25f);
        PlayerPrefsMgr::Save();
        Device::UniqueIdentifier();
    });
    EXPECT_TRUE(hasEarned);
    const auto read = [](const std::string& file) {
        Records records;
        const TempFolder scratch;
        fs::copy_file(file, scratch.path + "/settings.txt");
        const SettingsStore store(scratch.path + "/settings.txt");
        for (const char* key : {"LanuageIndexKey_2", "UnlockedCharacter", Kordo::UnlockDifficultKey, "TruskFO"}) {
            if (store.Has(key)) records[key] = store.Get(key, 0);
        }
        for (const char* key : {"Character0BestScore", "Character1BestScore"}) {
            if (store.Has(key)) records[key] = store.Get(key, 0.0f);
        }
        if (store.Has("PlayerName")) records["PlayerName"] = store.Get("PlayerName", std::string());
        return records;
    };
    return {.last = read(folder + "/settings.txt"),
            .before = read(folder + "/settings.txt.backup"),
            .identity = std::string(Trim(Files::Read(folder + "/device-secret").value_or("")))};
}

/// What a launch must find, and what it must say.
struct Expected {
    Records records;
    std::string identity;
    /// Pieces of the notice that must be shown; none for no notice.
    std::vector<std::string> told;
    /// Tries to save a change, for a folder that cannot take one.
    bool isSaving = false;
};

void ExpectRecords(const Records& records) {
    for (const auto& record : records) {
        const std::string& key = record.first;
        std::visit(
            [&key](const auto& stored) {
                EXPECT_EQ(SettingsStore::Shared().Get(key, std::decay_t<decltype(stored)>{}), stored) << key;
            },
            record.second);
    }
    const auto unlocked = records.find("UnlockedCharacter");
    if (unlocked != records.end()) {
        // As the game itself sees them, not only as the store holds them.
        EXPECT_EQ(CharacterUnlockController::Instance().characterUnlockData.UnlockedCharacter,
                  std::get<int>(unlocked->second));
    }
}

bool IsTelling(const std::vector<std::string>& pieces) {
    const std::string shown = StoreNoticeBanner::Shown();
    return !shown.empty() &&
           std::all_of(pieces.begin(), pieces.end(), [&](const auto& piece) { return Contains(shown, piece); });
}

void Launch(const std::string& folder, const Expected& expected, bool isUnprivileged = false) {
    const bool isAsExpected = InChild(
        [&] {
            GameDriver game(Options(folder));
            game.RunFrames(2);
            ExpectRecords(expected.records);
            EXPECT_EQ(Device::UniqueIdentifier(), expected.identity);
            if (expected.isSaving) {
                PlayerPrefsMgr::SetInt("Round_Timer", 1);
                PlayerPrefsMgr::Save();
            }
            if (expected.told.empty()) {
                game.RunSeconds(1);
                EXPECT_EQ(StoreNoticeBanner::Shown(), "");
            } else {
                EXPECT_TRUE(game.RunUntil([&] { return IsTelling(expected.told); }, NoticeWithin))
                    << "shown: " << StoreNoticeBanner::Shown();
            }
            EXPECT_TRUE(Player(game).ReachMainMenu());
            EXPECT_EQ(Device::UniqueIdentifier(), expected.identity);
        },
        isUnprivileged);
    EXPECT_TRUE(isAsExpected) << "the launch on " << folder << " is above";
}

std::string Damaged(std::string text, std::string_view at,
                    const std::function<void(std::string&, std::size_t)>& damage) {
    const std::size_t position = text.find(at);
    EXPECT_NE(position, std::string::npos) << at;
    if (position != std::string::npos) damage(text, position);
    return text;
}

/// A bit flipped in the first digit of the record's value: it no longer reads as a number.
std::string FlipValue(const std::string& file, std::string_view key) {
    return Damaged(file, std::string("\t") + std::string(key) + "\t",
                   [&](std::string& text, std::size_t at) { text[at + key.size() + 2] ^= 0x40; });
}

class DamagedData : public testing::Test {
protected:
    void SetUp() override {
        fs::permissions(folder.path, fs::perms::all);
        earned = Earn(pristine);
        ASSERT_FALSE(earned.identity.empty());
        ASSERT_NE(earned.last, earned.before);
        settings = Files::Read(pristine + "/settings.txt").value_or("");
        secret = Files::Read(pristine + "/device-secret").value_or("");
    }

    /// A copy of the earned folder, open to the unprivileged user.
    std::string Fresh(const std::string& name) {
        std::string copy = folder.path + "/" + name;
        fs::copy(pristine, copy, fs::copy_options::recursive);
        fs::permissions(copy, fs::perms::all);
        for (const auto& entry : fs::directory_iterator(copy)) fs::permissions(entry.path(), fs::perms::all);
        return copy;
    }

    Expected All(std::vector<std::string> told = {}) const {
        return {.records = earned.last, .identity = earned.identity, .told = std::move(told)};
    }

    const TempFolder folder;
    const std::string pristine = folder.path + "/pristine";
    Earned earned;
    std::string settings;
    std::string secret;
};

// Japanese words of the notices: "kept as", "cannot be opened", "cannot be saved".
constexpr char KeptAside[] = "として保管しています";
constexpr char CannotSave[] = "保存できません";

TEST_F(DamagedData, EachDamageLosesOnlyWhatCannotBeReadAndIsToldOnScreen) {
    const std::string afterBestTime = settings.substr(0, settings.find('\n', settings.find("Character1BestScore")) + 1);
    const struct {
        const char* damage;
        const char* file;
        std::string bytes;
        /// The records that the damaged file still holds.
        bool keepsAll;
        bool isSetAside;
    } cases[] = {
        {"a flipped bit in the unlocks", "settings.txt", FlipValue(settings, "UnlockedCharacter"), true, true},
        {"CRLF line endings", "settings.txt", ReplaceAll(settings, "\n", "\r\n"), true, false},
        {"a value out of range", "settings.txt",
         ReplaceAll(settings, fmt::format("\t{}\t{}\n", Kordo::UnlockDifficultKey, Difficulties),
                    fmt::format("\t{}\t99999999999\n", Kordo::UnlockDifficultKey)),
         true, true},
        {"a cut in the middle", "settings.txt",
         afterBestTime + settings.substr(afterBestTime.size(), (settings.size() - afterBestTime.size()) / 2), true,
         true},
        {"a cut to nothing", "settings.txt", "", false, true},
        {"a flipped bit in the secret", "device-secret",
         Damaged(secret, secret.substr(10, 1), [](std::string& text, std::size_t at) { text[at] ^= 0x01; }), true,
         true},
        {"a secret with a line end", "device-secret", secret + "\r\n", true, false},
        {"a byte out of range in the secret", "device-secret", secret.substr(0, 40) + "\xff" + secret.substr(41), true,
         true},
        {"a cut secret", "device-secret", secret.substr(0, 33), true, true},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        const std::string copy = Fresh(std::to_string(++number));
        ASSERT_TRUE(Files::Replace(copy + "/" + c.file, c.bytes));
        Expected expected = All();
        if (!c.keepsAll) expected.records = earned.before;
        if (c.isSetAside) expected.told = {copy + "/" + c.file + ".damaged", KeptAside};
        Launch(copy, expected);
        EXPECT_EQ(Files::Read(copy + "/" + c.file + ".damaged"), c.isSetAside ? std::optional(c.bytes) : std::nullopt);
        // Told once: the next launch finds the mended files and says nothing.
        Launch(copy, c.keepsAll ? All() : Expected{.records = earned.before, .identity = earned.identity});
    }
}

// Japanese for "restored from".
constexpr char Restored[] = "から復元しました";

TEST_F(DamagedData, AMissingFileComesBackFromItsLastGoodCopyAndTheCopyStays) {
    for (const char* file : {"settings.txt", "device-secret"}) {
        SCOPED_TRACE(file);
        const std::string copy = Fresh(file);
        const std::string path = copy + "/" + file;
        fs::remove(path);
        const bool isSettings = fs::path(file) == "settings.txt";
        // The copy holds the save before the last.
        Expected expected = All({path, path + ".backup", Restored});
        if (isSettings) expected.records = earned.before;
        expected.isSaving = true;
        Launch(copy, expected);
        // Saved twice since, and still there to stand in.
        Launch(copy, {.records = expected.records, .identity = earned.identity, .isSaving = true});
        EXPECT_TRUE(Files::Exists(path + ".backup"));
        if (isSettings) {
            fs::remove(path);
            expected.told = {path, Restored};
            Launch(copy, expected);
        }
    }
}

TEST_F(DamagedData, FilesThatCannotBeOpenedAreLeftAsTheyAreAndComeBackWhenTheyCan) {
    for (const char* file : {"settings.txt", "device-secret"}) {
        SCOPED_TRACE(file);
        const std::string copy = Fresh(file);
        const std::string path = copy + "/" + file;
        const std::optional<std::string> before = Files::Read(path);
        fs::permissions(path, fs::perms::none);
        // Without its settings the game speaks English.
        Expected locked{.identity = earned.identity, .told = {path, "cannot be opened"}};
        if (fs::path(file) == "device-secret")
            locked = {.records = earned.last, .identity = earned.identity, .told = {path, "開けません"}};
        Launch(copy, locked, /*isUnprivileged=*/true);

        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(Files::Read(path), before);
        EXPECT_FALSE(Files::Exists(path + ".damaged"));
        Launch(copy, All());
    }
}

TEST_F(DamagedData, AFolderThatCannotBeWrittenKeepsEverythingAndSaysSo) {
    const std::string copy = Fresh("unwritable");
    fs::permissions(copy, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    Expected expected = All({copy + "/settings.txt", CannotSave});
    expected.isSaving = true;
    Launch(copy, expected, /*isUnprivileged=*/true);
    fs::permissions(copy, fs::perms::all);
    EXPECT_EQ(Files::Read(copy + "/settings.txt"), settings);
}

std::set<std::string> Drafts(const std::string& folder) {
    std::set<std::string> drafts;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".new") drafts.insert(entry.path().filename());
    }
    return drafts;
}

bool HasDrafts(const std::string& folder) { return !Drafts(folder).empty(); }

TEST_F(DamagedData, AHundredKillsDuringSavesLeaveNoDraftAfterTheNextLaunch) {
    constexpr int Kills = 100;
    constexpr auto LongestSave = std::chrono::seconds(5);
    const std::string copy = Fresh("killed");
    const std::uint64_t seed = Random::FreshSeed();
    SCOPED_TRACE(fmt::format("kills drawn from {}", seed));
    Random dice(seed);
    // Until the last kill has left a draft, for the launch to find.
    for (int kill = 0; kill < Kills || (!HasDrafts(copy) && kill < 2 * Kills); ++kill) {
        const std::set<std::string> before = Drafts(copy);
        ChildProcess saver([&] {
            Application::dataFolder = copy;
            Device::UniqueIdentifier();
            SettingsStore store(copy + "/settings.txt");
            store.Set("padding", std::string(std::size_t{1} << 20, 'x'));
            for (int generation = kill * 1000;; ++generation) {
                store.Set("first", generation);
                store.Set("last", generation);
                store.Save();
            }
            return false;
        });
        const auto deadline = std::chrono::steady_clock::now() + LongestSave;
        const auto isSaving = [&] {
            const std::set<std::string> now = Drafts(copy);
            return std::any_of(now.begin(), now.end(),
                               [&](const std::string& draft) { return !before.contains(draft); });
        };
        while (!isSaving() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 3000)));
        saver.Signal(SIGKILL);
        saver.Finish();
    }
    ASSERT_TRUE(HasDrafts(copy)) << "no kill landed in a save";

    const bool isKept = InChild([&] {
        GameDriver game(Options(copy));
        game.RunFrames(2);
        EXPECT_FALSE(HasDrafts(copy));
        const SettingsStore& store = SettingsStore::Shared();
        EXPECT_GE(store.Get("first", -1), 0);
        EXPECT_EQ(store.Get("first", -1), store.Get("last", -2));
        ExpectRecords(earned.last);
        EXPECT_EQ(Device::UniqueIdentifier(), earned.identity);
    });
    EXPECT_TRUE(isKept);
    EXPECT_FALSE(HasDrafts(copy));
}

TEST_F(DamagedData, AKillDuringTheFirstSaveOfTheSecretKeepsTheSecretThatWasSaved) {
    constexpr int Kills = 30;
    const std::uint64_t seed = Random::FreshSeed();
    SCOPED_TRACE(fmt::format("kills drawn from {}", seed));
    Random dice(seed);
    int cutShort = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const std::string base = folder.path + "/first" + std::to_string(kill);
        // A first launch after another, each in a new folder, until the kill.
        ChildProcess saver([&] {
            for (int run = 0;; ++run) {
                Application::dataFolder = fmt::format("{}/{}", base, run);
                Device::UniqueIdentifier();
            }
            return false;
        });
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 20000)));
        saver.Signal(SIGKILL);
        saver.Finish();
        int last = -1;
        if (fs::exists(base)) {
            for (const auto& entry : fs::directory_iterator(base))
                last = std::max(last, std::stoi(entry.path().filename()));
        }
        if (last < 0) continue;
        // The folder that the kill came in.
        const std::string data = fmt::format("{}/{}", base, last);
        const std::optional<std::string> saved = Files::Read(data + "/device-secret");
        if (HasDrafts(data) || !saved || !Files::Exists(data + "/device-secret.backup")) ++cutShort;
        std::optional<std::string> first;
        for (int launch = 0; launch < 2; ++launch) {
            TextPipe found;
            const bool isRead = InChild([&] {
                Application::dataFolder = data;
                found.Write(Device::UniqueIdentifier());
            });
            found.CloseWritingEnd();
            const std::optional<std::string> identity = found.Read();
            ASSERT_TRUE(isRead && identity) << data;
            EXPECT_EQ(*identity, saved ? std::string(Trim(*saved)) : *identity) << data;
            EXPECT_EQ(*identity, first.value_or(*identity)) << data;
            first = identity;
        }
        EXPECT_FALSE(HasDrafts(data));
    }
    EXPECT_GT(cutShort, 0) << "no kill landed in a save";
}

}  // namespace
