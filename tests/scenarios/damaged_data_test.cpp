/// The data folder damaged in the ways a player's machine damages it, and the game launched on it again: it keeps
/// every record that could be kept, says on screen what it set aside, and stays the same player online.
#include <gmock/gmock.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "core/stored_keys.h"
#include "foundation/player_prefs_mgr.h"
#include "netcode/rec_input_frame.h"
#include "platform/accounts/device.h"
#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/base/temp_folder.h"
#include "platform/math/random.h"
#include "platform/storage/deployment.h"
#include "platform/storage/notices.h"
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
// As a decimal number, which is how the settings file holds it, this is 512 + 64 + 32 + 8 + 2 + 1
// = 619.
constexpr int Unlocked = 0b10'0110'1011;
constexpr int Difficulties = 0b111;
/// Seconds of the game's time within which a notice must be up.
constexpr double NoticeWithin = 5;

/// What the first launch earned, and how the files stood then.
struct Earned {
    /// As the last save left them, and as the one before it, which the last good copy holds.
    Records last;
    // Lacks Character1BestScore, which is set between the two saves. That difference tells a
    // launch that read the copy from one that read the file.
    Records before;
    // The trimmed contents of device-secret, which Device::UniqueIdentifier() must return in later
    // launches.
    std::string identity;
};

/// Seconds within which a launch reaches its end; one that waits on a file for ever is ended then.
constexpr double LaunchLimit = 300;

/// Runs a launch in a process of its own, which ends without the shutdown's save.
bool InChild(const std::function<void()>& play, bool isUnprivileged = false) {
    const auto work = [&] {
        // A failed ASSERT in play returns from play alone, so the lines below still run and report
        // it.
        play();
        // _Exit does not flush the standard streams, so without this line the child's failure
        // messages could be lost.
        std::fflush(nullptr);
        // Failures recorded in the child do not reach the parent's test. The exit code carries
        // them over, and the caller must check the returned bool. No destructor or exit handler
        // runs, so just what was saved explicitly is on disk.
        std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        return true;
    };
    return isUnprivileged ? RunUnprivileged(work) : ChildProcess(work).Finish(LaunchLimit);
}

DriverOptions Options(const std::string& folder) { return {.settings = {"debug.start=menu"}, .dataFolder = folder}; }

/// A launch that chooses Japanese, earns unlocks and a best time, and saves twice, the second time with a better one.
Earned Earn(const std::string& folder) {
    // The ASSERT inside leaves only the lambda; the outcome comes back as this flag.
    const bool hasEarned = InChild([&] {
        GameDriver game(Options(folder));
        ASSERT_TRUE(Player(game).ReachMainMenu());
        PlayerPrefsMgr::SetInt("LanuageIndexKey_2", Japanese);
        PlayerPrefsMgr::SetInt("UnlockedCharacter", Unlocked);
        PlayerPrefsMgr::SetInt(Kordo::UnlockDifficultKey, Difficulties);
        PlayerPrefsMgr::SetString("PlayerName", "Ada Lovelace");
        PlayerPrefsMgr::SetFloat("Character0BestScore", 61.5f);
        // This first save is the one that the next save turns into settings.txt.backup.
        PlayerPrefsMgr::Save();
        // Set between the two saves, so the file has this time and its backup does not.
        PlayerPrefsMgr::SetFloat("Character1BestScore", 47.25f);
        PlayerPrefsMgr::Save();
        // Asking for the identifier makes sure that device-secret exists before the folder is
        // copied by the tests.
        Device::UniqueIdentifier();
    });
    EXPECT_TRUE(hasEarned);
    const auto read = [](const std::string& file) {
        Records records;
        const TempFolder scratch;
        // The file is opened as a copy in a folder of its own. A store opened on the original
        // could find the backup beside it and fill in what the file itself lacks.
        fs::copy_file(file, scratch.path + "/settings.txt");
        const SettingsStore store(scratch.path + "/settings.txt");
        // The type of the default chooses how a record is read, so whole numbers, times and the
        // name are gathered separately. Keys that a file lacks are left out instead of being
        // recorded as 0.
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
    /// Settings of the deployment, as the data folder's file gives them.
    std::map<std::string, std::string> deployed;
    /// As on a file system that takes no hard links.
    bool hasNoHardLinks = false;
};

void ExpectRecords(const Records& records) {
    for (const auto& record : records) {
        const std::string& key = record.first;
        std::visit(
            [&key](const auto& stored) {
                // The default is an empty value of the record's own type, so a record that was
                // lost reads as 0 or "" and fails against the earned value.
                EXPECT_EQ(SettingsStore::Shared().Get(key, std::decay_t<decltype(stored)>{}), stored) << key;
            },
            record.second);
    }
    // Launches that expect no records, such as those with locked settings, skip this check.
    const auto unlocked = records.find("UnlockedCharacter");
    if (unlocked != records.end()) {
        // As the game itself sees them, not only as the store holds them.
        EXPECT_EQ(CharacterUnlockController::Instance().characterUnlockData.UnlockedCharacter,
                  std::get<int>(unlocked->second));
    }
}

bool IsTelling(const std::vector<std::string>& pieces) {
    const std::string shown = StoreNoticeBanner::Shown();
    // Without the first condition an empty list of pieces would be satisfied by no notice at all.
    return !shown.empty() &&
           std::all_of(pieces.begin(), pieces.end(), [&](const auto& piece) { return Contains(shown, piece); });
}

void Launch(const std::string& folder, const Expected& expected, bool isUnprivileged = false) {
    const bool isAsExpected = InChild(
        [&] {
            // Has to come before the driver, which opens the stored files as the game starts.
            Files::RefuseHardLinks(expected.hasNoHardLinks);
            GameDriver game(Options(folder));
            game.RunFrames(2);
            ExpectRecords(expected.records);
            for (const auto& [key, value] : expected.deployed) EXPECT_EQ(Deployment::Text(key), value) << key;
            EXPECT_EQ(Device::UniqueIdentifier(), expected.identity);
            if (expected.isSaving) {
                // A record that Earn does not write, so the save has a change to store and its
                // name in the file later proves that it got there.
                PlayerPrefsMgr::SetInt("Round_Timer", 1);
                PlayerPrefsMgr::Save();
            }
            // Silence can't be waited for, so the game runs for a second and must still show
            // nothing. A notice that is expected may come at any moment within NoticeWithin.
            if (expected.told.empty()) {
                game.RunSeconds(1);
                EXPECT_EQ(StoreNoticeBanner::Shown(), "");
            } else {
                EXPECT_TRUE(game.RunUntil([&] { return IsTelling(expected.told); }, NoticeWithin))
                    << "shown: " << StoreNoticeBanner::Shown();
            }
            EXPECT_TRUE(Player(game).ReachMainMenu());
            // Asked a second time, since the identity must also hold after the way to the main
            // menu.
            EXPECT_EQ(Device::UniqueIdentifier(), expected.identity);
        },
        isUnprivileged);
    // The details were printed by the child, so this line just names the folder they belong to.
    EXPECT_TRUE(isAsExpected) << "the launch on " << folder << " is above";
}

std::string Damaged(std::string text, std::string_view at,
                    const std::function<void(std::string&, std::size_t)>& damage) {
    // The first occurrence is the one damaged. If there is none, the test fails and the text comes
    // back unchanged.
    const std::size_t position = text.find(at);
    EXPECT_NE(position, std::string::npos) << at;
    if (position != std::string::npos) damage(text, position);
    return text;
}

/// A bit flipped in the first digit of the record's value: it no longer reads as a number.
std::string FlipValue(const std::string& file, std::string_view key) {
    // The match begins at the tab before the key, so the value starts after the key and both tabs,
    // at + size + 2. For 619 the digit '6', 0x36, becomes 0x76, the letter 'v'.
    return Damaged(file, std::string("\t") + std::string(key) + "\t",
                   [&](std::string& text, std::size_t at) { text[at + key.size() + 2] ^= 0x40; });
}

class DamagedData : public testing::Test {
protected:
    void SetUp() override {
        // The unprivileged user must be able to pass through this folder to reach the copies in
        // it.
        fs::permissions(folder.path, fs::perms::all);
        earned = Earn(pristine);
        ASSERT_FALSE(earned.identity.empty());
        // The tests tell the file from its copy by their records, which works only if the two
        // differ.
        ASSERT_NE(earned.last, earned.before);
        settings = Files::Read(pristine + "/settings.txt").value_or("");
        secret = Files::Read(pristine + "/device-secret").value_or("");
    }

    /// A copy of the earned folder, open to the unprivileged user.
    std::string Fresh(const std::string& name) {
        std::string copy = folder.path + "/" + name;
        fs::copy(pristine, copy, fs::copy_options::recursive);
        fs::permissions(copy, fs::perms::all);
        // Opens the direct entries one by one, as permissions() does not descend into a folder.
        for (const auto& entry : fs::directory_iterator(copy)) fs::permissions(entry.path(), fs::perms::all);
        return copy;
    }

    // What a launch finds when nothing was lost: the last records and the same identity, with no
    // notice unless one is given.
    Expected All(std::vector<std::string> told = {}) const {
        return {.records = earned.last, .identity = earned.identity, .told = std::move(told)};
    }

    const TempFolder folder;
    // Built from the folder's path, so it has to be declared after the folder.
    const std::string pristine = folder.path + "/pristine";
    Earned earned;
    std::string settings;
    std::string secret;
};

// Japanese words of the notices: "kept as", "cannot be opened", "cannot be saved".
constexpr char KeptAside[] = "として保管しています";
constexpr char CannotSave[] = "保存できません";

TEST_F(DamagedData, EachDamageLosesOnlyWhatCannotBeReadAndIsToldOnScreen) {
    // Runs from the start of the file through the end of the line with the last best time. The cut
    // further down falls after this point, so both times are still in the file.
    const std::string afterBestTime = settings.substr(0, settings.find('\n', settings.find("Character1BestScore")) + 1);
    const struct {
        const char* damage;
        const char* file;
        std::string bytes;
        /// The records that the damaged file still holds.
        bool keepsAll;
        // Whether the launch puts the damaged bytes aside under the name with .damaged, and says
        // so. The line endings that are merely unusual are read in silence.
        bool isSetAside;
    } cases[] = {
        {"a flipped bit in the unlocks", "settings.txt", FlipValue(settings, "UnlockedCharacter"), true, true},
        {"CRLF line endings", "settings.txt", ReplaceAll(settings, "\n", "\r\n"), true, false},
        {"a value out of range", "settings.txt",
         ReplaceAll(settings, fmt::format("\t{}\t{}\t", Kordo::UnlockDifficultKey, Difficulties),
                    fmt::format("\t{}\t99999999999\t", Kordo::UnlockDifficultKey)),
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
        // Applies to the empty file alone: its records can come only from the backup, which is one
        // save older.
        if (!c.keepsAll) expected.records = earned.before;
        if (c.isSetAside) expected.told = {copy + "/" + c.file + ".damaged", KeptAside};
        Launch(copy, expected);
        // The file set aside must hold exactly the damaged bytes. Where nothing was to be set
        // aside, reading it must give no value at all.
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
        // The secret's copy holds the same secret, so only the settings go back by one save.
        if (isSettings) expected.records = earned.before;
        // Saving after the restoration checks that the new save does not use up the copy that the
        // file came back from.
        expected.isSaving = true;
        Launch(copy, expected);
        // Saved twice since, and still there to stand in.
        Launch(copy, {.records = expected.records, .identity = earned.identity, .isSaving = true});
        EXPECT_TRUE(Files::Exists(path + ".backup"));
        if (isSettings) {
            // Two launches have saved since, so the copy now dates from one of their saves. Losing
            // the file again must still give back the same records.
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
        // Takes away even the owner's right to read. Root would ignore that, so the launch runs as
        // the unprivileged user.
        fs::permissions(path, fs::perms::none);
        // Without its settings the game speaks English.
        Expected locked{.identity = earned.identity, .told = {path, "cannot be opened"}};
        // The language is still readable here, so the notice is in Japanese and the records are
        // complete.
        if (fs::path(file) == "device-secret")
            locked = {.records = earned.last, .identity = earned.identity, .told = {path, "開けません"}};
        Launch(copy, locked, /*isUnprivileged=*/true);

        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        // The launch may neither rewrite a file that it could not open nor take it for damaged,
        // and once the file opens again a launch finds everything and has nothing to tell.
        EXPECT_EQ(Files::Read(path), before);
        EXPECT_FALSE(Files::Exists(path + ".damaged"));
        Launch(copy, All());
    }
}

TEST_F(DamagedData, AFolderThatCannotBeWrittenKeepsEverythingAndSaysSo) {
    const std::string copy = Fresh("unwritable");
    // The unprivileged user counts among the others, who may list and enter the folder but not
    // create, rename or remove anything in it.
    fs::permissions(copy, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // Said of the folder, once for all of its files.
    Expected expected = All({copy, CannotSave});
    expected.isSaving = true;
    Launch(copy, expected, /*isUnprivileged=*/true);
    fs::permissions(copy, fs::perms::all);
    // The launch tried to save, so equality here shows that the attempt left the file whole.
    EXPECT_EQ(Files::Read(copy + "/settings.txt"), settings);
}

/// What can stand where a stored file should be.
enum class Damage {
    Fifo,
    Folder,
    Link,
    LinkToFifo,
    Unreadable,
    ByteOrderMarkAndCrlf,
    // The backup is damaged. For the settings the file itself is cut as well, so that neither of
    // the two is complete.
    DamagedCopy,
    // The files stay as they are; Launch makes Files refuse hard links instead.
    NoHardLinks,
    ReadOnly
};

const char* NameOf(Damage damage) {
    switch (damage) {
        case Damage::Fifo: return "a FIFO";
        case Damage::Folder: return "a folder";
        case Damage::Link: return "a symbolic link";
        case Damage::LinkToFifo: return "a symbolic link to a FIFO";
        case Damage::Unreadable: return "a file that cannot be read";
        case Damage::ByteOrderMarkAndCrlf: return "a byte-order mark and CRLF";
        case Damage::DamagedCopy: return "a damaged copy";
        case Damage::NoHardLinks: return "a folder without hard links";
        case Damage::ReadOnly: return "a read-only folder";
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return "";
}

/// What a file is, in terms that show whether it was written over.
std::string Fingerprint(const std::string& path) {
    struct stat status {};
    // lstat looks at the entry itself. stat would follow a link, and a link replaced by an
    // ordinary file with the same contents would go unnoticed.
    if (lstat(path.c_str(), &status) != 0) return "missing";
    if (S_ISLNK(status.st_mode)) return "link to " + Files::Resolved(path);
    // Anything but a regular file is told by its type, since reading a FIFO would block. A FIFO
    // gives "mode 10000" and a folder "mode 40000".
    if (!S_ISREG(status.st_mode)) return fmt::format("mode {:o}", status.st_mode & S_IFMT);
    return Files::Read(path).value_or("unreadable");
}

// Japanese words of the notices: "cannot be opened", "nothing can be saved", "cannot be set aside".
constexpr char CannotOpen[] = "開けません";
constexpr char NothingSaved[] = "何も保存できません";
constexpr char CannotSetAside[] = "保管できません";

TEST_F(DamagedData, WhateverStandsInPlaceOfAStoredFileNothingHangsOrIsLostOrWrittenOverAndThePlayerIsTold) {
    const std::string settingsCopy = Files::Read(pristine + "/settings.txt.backup").value_or("");
    const std::string secretCopy = Files::Read(pristine + "/device-secret.backup").value_or("");
    // A named string, because the table below keeps c_str() pointers into it for as long as the
    // loop runs.
    const std::string recording = GRecInputFrame::RecordingFile;
    const struct {
        const char* file;
        Damage damage;
    } cases[] = {
        {"settings.txt", Damage::Fifo},
        {"settings.txt", Damage::Folder},
        {"settings.txt", Damage::Link},
        {"settings.txt", Damage::Unreadable},
        {"settings.txt", Damage::ByteOrderMarkAndCrlf},
        {"settings.txt", Damage::DamagedCopy},
        {"settings.txt", Damage::NoHardLinks},
        {"settings.txt", Damage::ReadOnly},
        {"settings.txt.backup", Damage::Fifo},
        {"settings.txt.backup", Damage::Folder},
        {"settings.txt.backup", Damage::Link},
        {"settings.txt.backup", Damage::Unreadable},
        {"settings.txt.backup", Damage::ByteOrderMarkAndCrlf},
        {"device-secret", Damage::Fifo},
        {"device-secret", Damage::Folder},
        {"device-secret", Damage::Link},
        {"device-secret", Damage::Unreadable},
        {"device-secret", Damage::ByteOrderMarkAndCrlf},
        {"device-secret", Damage::DamagedCopy},
        {"device-secret", Damage::ReadOnly},
        {"device-secret.backup", Damage::Fifo},
        {"device-secret.backup", Damage::Folder},
        {"device-secret.backup", Damage::Link},
        {"device-secret.backup", Damage::Unreadable},
        {"device-secret.backup", Damage::ByteOrderMarkAndCrlf},
        {"kordo.yaml", Damage::Fifo},
        {"kordo.yaml", Damage::Folder},
        {"kordo.yaml", Damage::LinkToFifo},
        {"kordo.yaml", Damage::Unreadable},
        {"kordo.yaml", Damage::ByteOrderMarkAndCrlf},
        {recording.c_str(), Damage::Fifo},
        {recording.c_str(), Damage::Folder},
        {recording.c_str(), Damage::LinkToFifo},
        {recording.c_str(), Damage::Unreadable},
        {recording.c_str(), Damage::ByteOrderMarkAndCrlf},
    };
    int number = 0;
    for (const auto& c : cases) {
        const std::string file = c.file;
        SCOPED_TRACE(fmt::format("{} as {}", NameOf(c.damage), file));
        const std::string copy = Fresh("every" + std::to_string(++number));
        const std::string path = copy + "/" + file;
        // True for the backup too. The cases that apply to settings.txt alone compare the full
        // name.
        const bool isSettings = file.starts_with("settings.txt");
        // Holds the targets of the links. It is opened to everyone because a launch has to save
        // through a link into it.
        const std::string elsewhere = copy + "/elsewhere";
        fs::create_directories(elsewhere);
        fs::permissions(elsewhere, fs::perms::all);

        Expected expected = All();
        bool isUnprivileged = false;
        // Neither is in the earned folder: each is as the player or a recording left it.
        if (file == "kordo.yaml") {
            ASSERT_TRUE(Files::Replace(path, "server:\n  address: from.file\n"));
            // Expected in this case only, since the other kinds of damage replace the file and its
            // address with something that has no settings to read.
            if (c.damage == Damage::ByteOrderMarkAndCrlf) expected.deployed = {{"server.address", "from.file"}};
        }
        if (file == recording) {
            // Two recorded frames of input, which the replay below counts.
            ASSERT_TRUE(Files::Replace(path, "0@0@0@-128@0@0@0@0@-2@0@E\n1@0@2@-128@0.5@0@0@0@-128@0@E\n"));
        }
        switch (c.damage) {
            case Damage::Fifo:
            case Damage::Folder:
            case Damage::Unreadable:
                fs::remove(path);
                // Nobody ever writes to this FIFO, so a plain blocking open for reading would wait
                // without end. A launch that did so would run into LaunchLimit and fail.
                if (c.damage == Damage::Fifo) mkfifo(path.c_str(), 0666);
                if (c.damage == Damage::Folder) fs::create_directory(path);
                // Created with no permissions at all. The contents don't matter to the launch,
                // which must not get to read them.
                if (c.damage == Damage::Unreadable) Files::Replace(path, "# kept\n", 0);
                isUnprivileged = c.damage == Damage::Unreadable;
                // Without its settings the game speaks English.
                if (file == "settings.txt")
                    expected = {.identity = earned.identity, .told = {path, "cannot be opened"}};
                // The settings can be read in these cases, so the game speaks Japanese, and the
                // records stay those of the last save from All().
                if (file != "settings.txt") expected.told = {path, CannotOpen};
                // Saving is tried next to the obstacle, to see that it is not written over for the
                // sake of the save.
                expected.isSaving = isSettings;
                break;
            case Damage::Link:
                // The file moves away and a link takes its place. The link's target is relative to
                // the folder that the link is in. No notice is expected, as a link to a good file
                // is followed like the file itself.
                fs::rename(path, elsewhere + "/" + file);
                fs::create_symlink("elsewhere/" + file, path);
                expected.isSaving = true;
                break;
            case Damage::LinkToFifo:
                fs::remove(path);
                ASSERT_EQ(mkfifo((elsewhere + "/fifo").c_str(), 0666), 0);
                fs::create_symlink("elsewhere/fifo", path);
                expected.told = {path, CannotOpen};
                break;
            case Damage::ByteOrderMarkAndCrlf: {
                std::string text = "\xEF\xBB\xBF" + ReplaceAll(*Files::Read(path), "\n", "\r\n");
                // Makes sure that the text ends with a line end, even where the file had none, as
                // the secret may.
                if (!text.ends_with("\r\n")) text += "\r\n";
                ASSERT_TRUE(Files::Replace(path, text));
                break;
            }
            case Damage::DamagedCopy:
                if (isSettings) {
                    // The file lost all after the language, and the copy's language line is damaged: each stands in
                    // for what the other lost.
                    const std::size_t language = settings.find("\tLanuageIndexKey_2\t");
                    ASSERT_TRUE(Files::Replace(path, settings.substr(0, settings.find('\n', language) + 1)));
                    ASSERT_TRUE(Files::Replace(path + ".backup", FlipValue(settingsCopy, "LanuageIndexKey_2")));
                    expected.told = {path + ".damaged", KeptAside};
                } else {
                    // The secret itself is whole, so a damaged copy beside it must pass without a
                    // notice.
                    ASSERT_TRUE(Files::Replace(path + ".backup", secretCopy.substr(0, 40)));
                }
                break;
            case Damage::NoHardLinks:
                // The save still has to keep the previous file as the backup, by some other way
                // than a hard link.
                expected.hasNoHardLinks = true;
                expected.isSaving = true;
                break;
            case Damage::ReadOnly:
                isUnprivileged = true;
                if (isSettings) {
                    expected.isSaving = true;
                    expected.told = {copy, NothingSaved};
                } else {
                    // A damaged secret that cannot be set aside is not said to be kept aside.
                    ASSERT_TRUE(Files::Replace(path, secret.substr(0, 40)));
                    expected.told = {path, CannotSetAside};
                }
                // Comes after the Replace above, which still has to write into the folder.
                fs::permissions(copy, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
                // The files themselves stay writable, so writing straight into one would succeed.
                // The fingerprint below shows whether that happened.
                for (const auto& entry : fs::directory_iterator(copy)) fs::permissions(entry.path(), fs::perms::all);
                break;
        }
        // The kinds of entry that cannot be read. They belong to the player and must be found
        // unchanged after the launch.
        const bool isRefused = c.damage == Damage::Fifo || c.damage == Damage::Folder ||
                               c.damage == Damage::Unreadable || c.damage == Damage::LinkToFifo;
        // Taken after the damage and before the launch, so it describes what the launch found.
        const std::string before = Fingerprint(path);
        // A launch into the menu does not show whether a recording can be read, so the replay is
        // called directly, in a child because it changes the global data folder.
        if (file == recording) {
            EXPECT_TRUE(InChild(
                [&] {
                    Application::dataFolder = copy;
                    GRecInputFrame replay;
                    FluxPlayerInputBuffer first;
                    FluxPlayerInputBuffer second;
                    // The mark and the line endings must not matter: both frames are read. The
                    // other cases give false and leave the buffers empty.
                    const bool isRead = c.damage == Damage::ByteOrderMarkAndCrlf;
                    EXPECT_EQ(replay.DoReRec(first, second), isRead);
                    EXPECT_EQ(first.Count(), isRead ? 2 : 0);
                    if (isRead) {
                        // The -2 near the end of the first recorded line has to arrive at the
                        // second player, which also shows that the mark before the line did not
                        // shift its fields.
                        EXPECT_EQ(second.TryGetInput(0)->selectedOption, -2);
                    }
                },
                isUnprivileged));
        } else {
            Launch(copy, expected, isUnprivileged);
        }
        // For a link the fingerprint names its target, so a save that replaced the link by an
        // ordinary file would show here. In a read-only folder the contents must be the same.
        if (isRefused || c.damage == Damage::Link || c.damage == Damage::ReadOnly) {
            EXPECT_EQ(Fingerprint(path), before) << "written over";
        }
        if (c.damage == Damage::Link && isSettings) {
            // Saved through the link, with the last good copy kept as ever.
            EXPECT_TRUE(Contains(Files::Read(copy + "/settings.txt").value_or(""), "Round_Timer"));
            EXPECT_EQ(Files::Read(copy + "/settings.txt.backup"), settings);
        }
        if (c.damage == Damage::NoHardLinks) {
            EXPECT_EQ(Files::Read(path + ".backup"), settings);
        }
        // Gives back the write access that the ReadOnly cases took away.
        fs::permissions(copy, fs::perms::all);
    }
}

// Japanese for "another game is using".
constexpr char InUse[] = "別のゲームが";

TEST_F(DamagedData, ASecondGameOnTheFolderIsToldAtOnceAndSavesNothing) {
    const std::string copy = Fresh("shared");
    // A marker beside the shared folder, not in it, so that it is not part of what the games see.
    const std::string running = folder.path + "/first is running";
    ChildProcess first([&] {
        GameDriver game(Options(copy));
        game.RunFrames(2);
        // Written once the first game has run two frames and therefore holds the folder. Starting
        // the second game earlier would leave it open which of them came first.
        Files::Replace(running, "");
        // Far longer than the rest of the test should take, so the first game still holds the
        // folder while the second one runs.
        std::this_thread::sleep_for(std::chrono::seconds(600));
        return true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!Files::Exists(running) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The wait above also ends at its deadline, so the marker is checked again before the test
    // relies on it.
    ASSERT_TRUE(Files::Exists(running));
    // Read while the first game is running, so a change that it made itself at its start is not
    // blamed on the second.
    const std::optional<std::string> before = Files::Read(copy + "/settings.txt");
    Expected second = All({copy, InUse});
    second.isSaving = true;
    Launch(copy, second);
    EXPECT_EQ(Files::Read(copy + "/settings.txt"), before);
    first.Signal();
    // Waits until the process is gone. Without that, the next launch could still find the folder
    // in use.
    first.Finish();
    // Once the first has quit, the folder is the next game's.
    Launch(copy, {.records = earned.last, .identity = earned.identity, .isSaving = true});
    // The same save that was refused above now goes through, so the refusal came from the other
    // game and not from the folder.
    EXPECT_NE(Files::Read(copy + "/settings.txt"), before);
}

TEST_F(DamagedData, NoSingleBitFlipOfTheStoredFilesLeavesAWrongValueOrIdentityUnsaid) {
    // In memory where there is a file system for it, since each flip is mended with durable writes.
    setenv("TMPDIR", fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp", 1);
    const TempFolder memory;
    // The variable is set for this one folder; later temporary folders go to their usual place.
    unsetenv("TMPDIR");
    const bool isKept = InChild([&] {
        // A small progress file of the game's: the records that the first launch earned, saved as it saved them.
        const auto save = [](SettingsStore& store, const Records& records) {
            for (const auto& [key, value] : records) store.Set(key, value);
            return store.Save();
        };
        const std::string small = memory.path + "/small/settings.txt";
        SettingsStore written(small);
        // The older records go first, so the second save turns them into the backup.
        ASSERT_TRUE(save(written, earned.before) && save(written, earned.last));
        const std::string file = Files::Read(small).value_or("");
        const std::string copy = Files::Read(small + ".backup").value_or("");
        for (std::size_t bit = 0; bit < file.size() * 8; ++bit) {
            // A folder for each, so that each notice is a new one.
            const std::string path = fmt::format("{}/{}/settings.txt", memory.path, bit);
            std::string flipped = file;
            // Bit n is bit n % 8 of byte n / 8: bit 19 is in byte 2, under the mask 1 << 3 = 8.
            flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
            ASSERT_TRUE(Files::Replace(path + ".backup", copy) && Files::Replace(path, flipped));
            // Opening the store is what reads and mends the files, so the notices are taken after
            // it.
            const SettingsStore store(path);
            const bool isTold = !StoreNotices::Take().empty();
            for (const auto& record : earned.last) {
                const std::string& key = record.first;
                std::visit(
                    [&](const auto& saved) {
                        using Kind = std::decay_t<decltype(saved)>;
                        // The last best time is not in the older records. If a flip hits it, it
                        // can only be absent, and that is accepted only together with a notice.
                        const auto older = earned.before.find(key);
                        const bool isOlder = older != earned.before.end() && store.Has(key) &&
                                             store.Get(key, Kind{}) == std::get<Kind>(older->second);
                        // The record saved, or else the copy's or none, and the player is told.
                        EXPECT_TRUE((store.Has(key) && store.Get(key, Kind{}) == saved) ||
                                    (isTold && (isOlder || !store.Has(key))))
                            << "bit " << bit << ", " << key;
                    },
                    record.second);
            }
            // Mending the file must leave the good copy as it was, whichever bit was hit.
            EXPECT_EQ(Files::Read(path + ".backup"), copy);
        }
    });
    EXPECT_TRUE(isKept);

    const std::string secretCopy = Files::Read(pristine + "/device-secret.backup").value_or("");
    const bool isSame = InChild([&] {
        for (std::size_t bit = 0; bit < secret.size() * 8; ++bit) {
            Application::dataFolder = fmt::format("{}/secret{}", memory.path, bit);
            std::string flipped = secret;
            flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
            ASSERT_TRUE(Files::Replace(Application::dataFolder + "/device-secret", flipped));
            ASSERT_TRUE(Files::Replace(Application::dataFolder + "/device-secret.backup", secretCopy));
            // Stricter than for the settings: the copy has the same secret, so no flip may change
            // the identity, and each one must be told.
            EXPECT_EQ(Device::UniqueIdentifier(), earned.identity) << "bit " << bit;
            EXPECT_FALSE(StoreNotices::Take().empty()) << "bit " << bit;
        }
    });
    EXPECT_TRUE(isSame);
}

std::set<std::string> Drafts(const std::string& folder) {
    std::set<std::string> drafts;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // A save writes to a file ending in .new first, so such a file shows a save that is under
        // way or was cut off.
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
    // The seed is in the trace, so a failure shows which delays were drawn. Where a kill lands
    // still depends on the timing of the machine.
    Random dice(seed);
    // Until the last kill has left a draft, for the launch to find.
    for (int kill = 0; kill < Kills || (!HasDrafts(copy) && kill < 2 * Kills); ++kill) {
        // Drafts from earlier kills may still lie here. Only a name that is not among them shows
        // that this saver has begun to save.
        const std::set<std::string> before = Drafts(copy);
        ChildProcess saver([&] {
            Application::dataFolder = copy;
            Device::UniqueIdentifier();
            SettingsStore store(copy + "/settings.txt");
            // A megabyte of padding makes each save long enough for a kill to land in the middle
            // of it.
            store.Set("padding", std::string(std::size_t{1} << 20, 'x'));
            // Starts from a different number for each kill and counts on until the process is
            // killed.
            for (int generation = kill * 1000;; ++generation) {
                // Both records get the same number before each save. A file put together from two
                // saves would show two different ones.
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
        // Up to 3 milliseconds more, to spread the kills over the stages of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 3000)));
        // SIGKILL cannot be caught, so the saver gets no chance to tidy up or to finish its write.
        saver.Signal(SIGKILL);
        saver.Finish();
    }
    // Without a draft in the folder, its absence after the launch would prove nothing.
    ASSERT_TRUE(HasDrafts(copy)) << "no kill landed in a save";

    const bool isKept = InChild([&] {
        GameDriver game(Options(copy));
        game.RunFrames(2);
        EXPECT_FALSE(HasDrafts(copy));
        const SettingsStore& store = SettingsStore::Shared();
        EXPECT_GE(store.Get("first", -1), 0);
        // The defaults differ, -1 and -2, so two absent records are not taken for equal ones.
        EXPECT_EQ(store.Get("first", -1), store.Get("last", -2));
        // The savers added their own records many times over, and the ones that the player earned
        // must have come through.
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
    // Counts the kills that came before the first save of a secret was complete. The test ends by
    // requiring at least one, since the others prove little.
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
        // Up to 20 milliseconds, in which the child may have gone through several folders or not
        // yet made its first.
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 20000)));
        saver.Signal(SIGKILL);
        saver.Finish();
        int last = -1;
        if (fs::exists(base)) {
            // A directory is listed in no particular order, so the highest number is searched for.
            // The runs count upwards, which makes it the folder in use when the kill came.
            for (const auto& entry : fs::directory_iterator(base))
                last = std::max(last, std::stoi(entry.path().filename()));
        }
        // The kill came before there was any folder, so this round has nothing to check.
        if (last < 0) continue;
        // The folder that the kill came in.
        const std::string data = fmt::format("{}/{}", base, last);
        // Read before the launches below, which create or mend the file.
        const std::optional<std::string> saved = Files::Read(data + "/device-secret");
        // A draft, an absent secret or an absent backup each show that the save had not reached
        // its end.
        if (HasDrafts(data) || !saved || !Files::Exists(data + "/device-secret.backup")) ++cutShort;
        std::optional<std::string> first;
        for (int launch = 0; launch < 2; ++launch) {
            TextPipe found;
            const bool isRead = InChild([&] {
                Application::dataFolder = data;
                found.Write(Device::UniqueIdentifier());
            });
            // The parent has to close its own writing end, or the pipe would not come to an end
            // and Read would go on waiting after the child is gone.
            found.CloseWritingEnd();
            const std::optional<std::string> identity = found.Read();
            ASSERT_TRUE(isRead && identity) << data;
            // If a secret had been saved, the launch must return that one. If not, any new
            // identity will do, and the value is compared with itself.
            EXPECT_EQ(*identity, saved ? std::string(Trim(*saved)) : *identity) << data;
            // The first launch has nothing to compare with and passes. The second must give the
            // same identity, so a newly made secret has to have been stored.
            EXPECT_EQ(*identity, first.value_or(*identity)) << data;
            first = identity;
        }
        // The launches also have to clear away the draft that the kill left behind.
        EXPECT_FALSE(HasDrafts(data));
    }
    EXPECT_GT(cutShort, 0) << "no kill landed in a save";
}

}  // namespace
