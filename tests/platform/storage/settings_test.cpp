/*
 * Exercises SettingsStore from opening to saving, with whole, damaged, missing, oversized and
 * unreachable files. Opening a store may read the file, fill gaps from the ".backup" copy beside
 * it, set a damaged file aside as ".damaged" and write a mended one, so merely constructing a
 * store can change the folder. What the player would be told gathers in StoreNotices until Take
 * empties it, which is why tests drain it before the step they measure. Kills, other users and
 * second launches are played by child processes or unprivileged callbacks that answer with a bool.
 * The derived fixtures save twice, so that file and copy differ in known records.
 */
#include "platform/storage/settings.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/base/temp_folder.h"
#include "platform/math/math.h"
#include "platform/scene/main_loop.h"
#include "platform/storage/folder_claim.h"
#include "platform/storage/notices.h"
#include "sim/child_process.h"
#include "support/runtime_fixture.h"
#include "support/unprivileged.h"

namespace {

class Settings : public RuntimeTest {
protected:
    std::string SaveOneNumber(int number) const {
        SettingsStore store(path);
        store.Set("number", number);
        EXPECT_TRUE(store.Save());
        return Files::Read(path).value_or("");
    }

    const std::string path = dataFolder.path + "/settings.txt";
};

TEST_F(Settings, ValuesComeBackExactlyAndOnlyAsTheirOwnKind) {
    // Used as key and as value alike. It holds what could be mistaken for the file's own
    // structure: line breaks, a tab, a backslash followed by n, the word that begins a digest
    // line, and a trailing space.
    const std::string awkward = "two\nlines\r\n\ttab \\n digest 0 繁體 ";
    SettingsStore written(path);
    written.Set("lowest", std::numeric_limits<int>::min());
    // A third has no exact binary or short decimal form, so equality below holds only if the
    // written text leads back to the very same float.
    written.Set("third", 1.0f / 3);
    written.Set("timer", Math::Infinity);
    written.Set(awkward, awkward);
    written.Set("empty", std::string());
    written.Set("gone", 1);
    written.Remove("gone");
    ASSERT_TRUE(written.Save());

    const SettingsStore read(path);
    EXPECT_EQ(read.Get("lowest", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(read.Get("third", 0.0f), 1.0f / 3);
    EXPECT_EQ(read.Get("timer", 0.0f), Math::Infinity);
    EXPECT_EQ(read.Get(awkward, std::string()), awkward);
    // The fallback differs from the stored value, so an empty text that was treated as absent
    // would show up as "fallback".
    EXPECT_EQ(read.Get("empty", std::string("fallback")), "");
    // The record is a float, and asking for an int gives the fallback 7 rather than a converted 0.
    EXPECT_EQ(read.Get("third", 7), 7);
    EXPECT_FALSE(read.Has("gone"));
}

/// A file of four records, saved twice so that the last good copy beside it holds an older "generation".
class DamagedSettings : public Settings {
protected:
    // The second save moves the first state into the copy: the copy says generation 1 and the file
    // says 2, while the other three records agree. The generation read back therefore tells which
    // of the two files supplied it.
    void SetUp() override {
        SettingsStore store(path);
        store.Set("UnlockedCharacter", 1023);
        store.Set("MusicVolume", 0.25f);
        store.Set("name", std::string("Ada"));
        store.Set("generation", 1);
        ASSERT_TRUE(store.Save());
        store.Set("generation", 2);
        ASSERT_TRUE(store.Save());
        good = Files::Read(path).value_or("");
    }

    // Changes the first match only. If there is none the text comes back unchanged and the test is
    // marked failed, so that a case cannot pass on an undamaged file.
    static std::string Replaced(std::string text, std::string_view from, std::string_view to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    }

    std::string good;
};

TEST_F(DamagedSettings, KeepWhatStillReadsAndTakeTheRestFromTheLastGoodCopy) {
    // The offset just past the generation's line. The cut case keeps everything up to there and
    // half of what follows, so generation 2 survives in the file while later records have to come
    // from the copy.
    const std::size_t afterGeneration = good.find('\n', good.find("generation")) + 1;
    std::string flipped = good;
    // Turns the character 1 (0x31) into q (0x71), so the value reads q023 and is no number.
    flipped[good.find("1023")] ^= 0x40;
    const struct {
        const char* damage;
        std::string file;
        /// The generation found: 2 from the damaged file, 1 from the copy.
        int generation;
        bool isSetAside;
    } cases[] = {
        {"a flipped bit in the unlocks", flipped, 2, true},
        {"CRLF line endings", ReplaceAll(good, "\n", "\r\n"), 2, false},
        {"a value out of range", Replaced(good, "1023", "99999999999"), 2, true},
        {"a cut after the generation", good.substr(0, afterGeneration + (good.size() - afterGeneration) / 2), 2, true},
        {"a cut to nothing", std::string(), 1, true},
        {"bytes of no text", std::string("\0\xff\n\xfe", 4), 1, true},
    };
    // Read once before the loop, because each turn puts the same copy back whatever the mending
    // did to it.
    const std::string copy = Files::Read(path + ".backup").value_or("");
    int setAside = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        ASSERT_TRUE(Files::Replace(path, c.file));
        ASSERT_TRUE(Files::Replace(path + ".backup", copy));
        // Drops what earlier turns left, so that the notices below belong to this damage alone.
        StoreNotices::Take();
        // The first opening mends the file and the second reads the result. Notices are taken only
        // after both, so the single one expected also shows that the mended file raises no second
        // complaint.
        for (int launch = 0; launch < 2; ++launch) {
            const SettingsStore read(path);
            EXPECT_EQ(read.Get("UnlockedCharacter", 0), 1023);
            EXPECT_EQ(read.Get("MusicVolume", 0.0f), 0.25f);
            EXPECT_EQ(read.Get("name", std::string()), "Ada");
            EXPECT_EQ(read.Get("generation", 0), c.generation);
        }
        const std::vector<StoreNotices::Notice> told = StoreNotices::Take();
        if (c.isSetAside) {
            // The first damaged file gets ".damaged" and later ones a number: the out-of-range
            // case, second to be set aside, becomes ".damaged2". The counter skips the CRLF case,
            // which leaves nothing behind, and files from earlier turns are kept on purpose.
            const std::string aside = path + ".damaged" + (++setAside > 1 ? std::to_string(setAside) : "");
            EXPECT_EQ(Files::Read(aside), c.file);
            EXPECT_THAT(told, testing::ElementsAre(testing::Field(&StoreNotices::Notice::keptAs, aside)));
        } else {
            EXPECT_THAT(told, testing::IsEmpty());
        }
    }
    // A file that was mended is saved again at once, with a check on every line.
    EXPECT_THAT(Files::Read(path).value_or(""), testing::StartsWith("kordo settings 2\n"));
}

TEST_F(DamagedSettings, AMissingFileComesBackFromItsCopyAndTheCopyOutlivesTheNextSaves) {
    std::filesystem::remove(path);
    StoreNotices::Take();
    {
        SettingsStore store(path);
        EXPECT_EQ(store.Get("UnlockedCharacter", 0), 1023);
        EXPECT_EQ(store.Get("generation", 0), 1);
        EXPECT_THAT(StoreNotices::Take(),
                    testing::ElementsAre(StoreNotices::Notice{
                        .kind = StoreNotices::Kind::Restored, .file = path, .keptAs = path + ".backup"}));
        // Two saves in a row, 3 and then 4, so that the copy is checked after more than one chance
        // to be replaced. Below, the copy is asked only for the unlocks, as these must survive
        // whichever state it holds.
        for (int generation = 3; generation < 5; ++generation) {
            store.Set("generation", generation);
            ASSERT_TRUE(store.Save());
        }
    }
    // The copy has the same form as the file, so it can be opened as a store of its own.
    EXPECT_EQ(SettingsStore(path + ".backup").Get("UnlockedCharacter", 0), 1023);
    EXPECT_EQ(SettingsStore(path).Get("generation", 0), 4);

    // A first launch has neither, and nothing to say.
    const std::string fresh = dataFolder.path + "/fresh.txt";
    EXPECT_FALSE(SettingsStore(fresh).Has("generation"));
    EXPECT_THAT(StoreNotices::Take(), testing::IsEmpty());
}

TEST_F(DamagedSettings, AKillDuringTheMendLeavesTheDamagedFileOrTheMendedOne) {
    // The value is far beyond 2,147,483,647, the largest int, so this record fails while the
    // others still read.
    const std::string damaged = Replaced(good, "1023", "99999999999");
    for (int attempt = 0; attempt < 20; ++attempt) {
        ASSERT_TRUE(Files::Replace(path, damaged));
        // The child damages the file and mends it by opening a store, over and over, until it is
        // killed; the return after the loop only gives the callback its bool.
        ChildProcess mender([&] {
            for (;;) {
                Files::Replace(path, damaged);
                const SettingsStore store(path);
            }
            return false;
        });
        // The delay grows from 2,000 to 9,030 microseconds over the twenty attempts, which spreads
        // the kills over different moments of the damage and mend cycle.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + attempt * 370));
        mender.Signal();
        // Waiting for the child to end matters: the store opened next must not share the folder
        // with a process that is still writing.
        mender.Finish();

        const SettingsStore survivor(path);
        EXPECT_EQ(survivor.Get("UnlockedCharacter", 0), 1023);
        EXPECT_EQ(survivor.Get("name", std::string()), "Ada");
        // Either generation is right, 2 from the file or 1 from the copy, as the kill decides
        // which file is left; 0 would mean that both were lost.
        EXPECT_GE(survivor.Get("generation", 0), 1);
        // One child can set many files aside before it dies, so they are cleared to keep them from
        // piling up over the attempts.
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path)) {
            if (entry.path().string().find(".damaged") != std::string::npos) std::filesystem::remove(entry.path());
        }
    }
}

TEST_F(DamagedSettings, WithoutACopyEveryRecordThatStillReadsIsKept) {
    std::filesystem::remove(path + ".backup");
    // 1e999 is beyond the range of a float, and with no copy to ask, that one record is simply
    // absent.
    ASSERT_TRUE(Files::Replace(path, Replaced(good, "0.25", "1e999")));
    const SettingsStore read(path);
    EXPECT_FALSE(read.Has("MusicVolume"));
    EXPECT_EQ(read.Get("UnlockedCharacter", 0), 1023);
    EXPECT_EQ(read.Get("generation", 0), 2);
    EXPECT_EQ(log.Count("cannot be read"), 1);
}

TEST_F(DamagedSettings, AFileTooLargeIsRefusedUnreadAndTheCopyStandsIn) {
    // The good records still stand at the head of the file, so generation 1 below shows that the
    // store took the copy and did not read the head, which says 2.
    std::filesystem::resize_file(path, std::uintmax_t{300} << 20);
    const auto start = std::chrono::steady_clock::now();
    const SettingsStore read(path);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(read.Get("generation", 0), 1);
    // The oversized file is set aside at its full length, not cut down to what could be read.
    EXPECT_EQ(std::filesystem::file_size(path + ".damaged"), std::uintmax_t{300} << 20);

    SettingsStore huge(dataFolder.path + "/huge.txt");
    // The padding alone is as long as the largest file allowed, so the heading and the key push
    // the whole beyond the limit. The save must fail before any file appears.
    huge.Set("padding", std::string(SettingsStore::LargestFile, 'x'));
    EXPECT_FALSE(huge.Save());
    EXPECT_FALSE(Files::Exists(huge.Path()));
}

TEST_F(DamagedSettings, AFileThatCannotBeOpenedIsLeftAsItIsAndNeverSavedOver) {
    // The folder is opened to everyone so that the file's own permissions are the only obstacle.
    // The check then runs unprivileged, since a privileged user may read a file whatever its mode
    // says.
    std::filesystem::permissions(dataFolder.path, std::filesystem::perms::all);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_TRUE(RunUnprivileged([this] {
        SettingsStore store(path);
        store.Set("generation", 3);
        const std::vector<StoreNotices::Notice> told = StoreNotices::Take();
        // The copy beside the file is not used here: a file that exists but cannot be opened may
        // hold newer records, and saving the older ones over it would lose them.
        return !store.Has("UnlockedCharacter") && !store.Save() && told.size() == 1 &&
               told[0].kind == StoreNotices::Kind::CannotOpen && told[0].file == path;
    }));
    // Gives the owner access again, without which the comparison below could not read the file
    // when the tests run as an ordinary user.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Files::Read(path), good);
    EXPECT_FALSE(Files::Exists(path + ".damaged"));
}

TEST_F(Settings, DraftsOfSavesCutShortAreRemovedWhenTheStoreOpens) {
    // A child that has ended supplies a process number that belonged to a real writer which can no
    // longer finish its draft.
    ChildProcess dead([] { return true; });
    ASSERT_TRUE(dead.Finish());
    const std::string leftover = fmt::format("{}.{}.new", path, dead.Id());
    const std::string copyLeftover = fmt::format("{}.backup.{}.new", path, dead.Id());
    // This draft was made during the life of the process whose number it carries, so it might
    // still be in use and has to stay.
    const std::string running = fmt::format("{}.{}.new", path, getpid());
    // Looks much like a draft but does not end in ".new", so clearing by a loose match would
    // delete a stranger's file.
    const std::string unrelated = path + ".1.new.txt";
    for (const std::string& file : {leftover, copyLeftover, running, unrelated}) ASSERT_TRUE(Files::Replace(file, "x"));
    const SettingsStore store(path);
    EXPECT_FALSE(Files::Exists(leftover));
    EXPECT_FALSE(Files::Exists(copyLeftover));
    EXPECT_TRUE(Files::Exists(running));
    EXPECT_TRUE(Files::Exists(unrelated));
}

TEST_F(Settings, DraftsFromBeforeTheLaunchGoWhoeverHasTheirNumberNowUnlessAWriterHoldsThem) {
    // Numbers of running processes: this one, as a number taken again by a new process is, and the first one, which
    // this process may not be allowed to ask about.
    const std::string reused = fmt::format("{}.{}.new", path, getpid());
    const std::string held = fmt::format("{}.backup.1.new", path);
    for (const std::string& file : {reused, held}) ASSERT_TRUE(Files::Replace(file, "x"));
    // The lock belongs to this opening of the file, so a child that opens the draft for itself
    // finds it taken. A descriptor open for reading is enough for flock.
    const int holder = open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    // Puts the start of the child clearly later than the drafts' file times, even where one of the
    // two is recorded in coarse steps.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // A launch after them.
    EXPECT_TRUE(RunInChild([&] {
        const SettingsStore store(path);
        return !Files::Exists(reused) && Files::Exists(held);
    }));
    // Closing the descriptor lets go of the lock, so the next launch may remove the draft that the
    // first had to leave.
    close(holder);
    EXPECT_TRUE(RunInChild([&] {
        const SettingsStore store(path);
        return !Files::Exists(held);
    }));
}

TEST_F(Settings, AFailedSaveIsReportedAndTriedAgainByTheNext) {
    const std::string obstacle = dataFolder.path + "/folder";
    SettingsStore store(obstacle + "/settings.txt");
    // A plain file in place of the parent folder makes the save fail for any user, which
    // permissions alone would not do for a privileged one.
    ASSERT_TRUE(Files::Replace(obstacle, "a file where the folder should be"));
    store.Set("number", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(log.Lines(Log::Level::Warning).empty());

    std::filesystem::remove(obstacle);
    // Nothing is set again before this call, so it succeeds in writing the number only if the
    // failed save left the change marked as unsaved.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(store.Path()).Get("number", 0), 1);
}

TEST_F(Settings, TheSharedStoreIsSavedAtShutdown) {
    SettingsStore::Shared().Set("number", 3);
    // Setting a value touches memory only; the file must first appear through the shutdown below.
    EXPECT_FALSE(Files::Exists(path));
    MainLoop::Shutdown();
    EXPECT_EQ(SettingsStore(path).Get("number", 0), 3);
}

TEST_F(Settings, AKillDuringASaveLeavesTheOldSettingsOrTheNew) {
    // The same number is stored as "a" and "z" along with 200,000 characters of padding. A file
    // pieced together from two saves would give two different numbers.
    const auto saveGeneration = [this](int generation) {
        SettingsStore store(path);
        store.Set("a", generation);
        store.Set("padding", std::string(200'000, 'x'));
        store.Set("z", generation);
        return store.Save();
    };
    for (int attempt = 0; attempt < 20; ++attempt) {
        ASSERT_TRUE(saveGeneration(0));
        // Kept so that the parent can wait until the child has replaced generation 0; only from
        // then on does a kill fall among the child's saves.
        const auto firstWrite = Files::Read(path);
        ChildProcess writer([&] {
            // Runs until the parent kills it. It ends by itself only if a save fails, and the
            // parent's waiting loop catches that as a child that has ended.
            for (int generation = 1; saveGeneration(generation); ++generation) {
            }
            return false;
        });
        while (Files::Read(path) == firstWrite) ASSERT_FALSE(writer.HasEnded());
        // From no delay up to 7,030 microseconds in steps of 370, so that the kills land at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 370));
        writer.Signal();
        writer.Finish();

        const SettingsStore survivor(path);
        // Generation 0 was already replaced before the kill, so 1 is the oldest state that may be
        // found.
        EXPECT_GT(survivor.Get("a", -1), 0);
        // The fallbacks differ, so a file that lost both records gives -1 and -2 and fails instead
        // of passing as equal.
        EXPECT_EQ(survivor.Get("a", -1), survivor.Get("z", -2));
    }
    EXPECT_EQ(log.Count("cannot be read"), 0);
    const auto entries = std::filesystem::directory_iterator(dataFolder.path);
    // The killed writers may have left drafts, and opening the survivor is what clears them, so
    // none may remain after the last attempt.
    EXPECT_EQ(std::count_if(begin(entries), end(entries),
                            [](const auto& entry) { return entry.path().extension() == ".new"; }),
              0);
}

using Kind = StoreNotices::Kind;

// Empties the notices as it reads them: a second call returns only what was told in between, in
// the order it was told.
std::vector<Kind> ToldKinds() {
    std::vector<Kind> kinds;
    for (const StoreNotices::Notice& notice : StoreNotices::Take()) kinds.push_back(notice.kind);
    return kinds;
}

/// A small progress file as the game saves it: the last save changed the best time and the name, so that its last
/// good copy holds other values for them.
class ProgressFile : public Settings {
protected:
    // Leaves PlayerName at Mirelle and the best score at 47.25 in the file, against Kaxos and 61.5
    // in the copy; the other four records agree. Notices are drained last so that tests start with
    // none.
    void SetUp() override {
        SettingsStore store(path);
        store.Set("LanuageIndexKey_2", 3);
        store.Set("UnlockDifficult", 15);
        store.Set("UnlockedCharacter", 0b10'0110'1011);
        store.Set("P1JoyStick", std::string("Xbox360"));
        store.Set("PlayerName", std::string("Kaxos"));
        store.Set("Character0BestScore", 61.5f);
        ASSERT_TRUE(store.Save());
        store.Set("PlayerName", std::string("Mirelle"));
        store.Set("Character0BestScore", 47.25f);
        ASSERT_TRUE(store.Save());
        file = Files::Read(path).value_or("");
        copy = Files::Read(path + ".backup").value_or("");
        StoreNotices::Take();
    }

    /// Each record as the store reads it, in the one kind that it was saved as.
    static std::map<std::string, SettingsStore::Value> Records(const SettingsStore& store) {
        std::map<std::string, SettingsStore::Value> records;
        for (const char* key : {"LanuageIndexKey_2", "UnlockDifficult", "UnlockedCharacter"}) {
            // Asking Has first keeps a missing record out of the map, where Get alone would enter
            // the fallback as though it had been saved.
            if (store.Has(key)) records[key] = store.Get(key, 0);
        }
        for (const char* key : {"P1JoyStick", "PlayerName"}) {
            if (store.Has(key)) records[key] = store.Get(key, std::string());
        }
        if (store.Has("Character0BestScore")) records["Character0BestScore"] = store.Get("Character0BestScore", 0.0f);
        return records;
    }

    // Clears the set-aside files between cases, so that one case's leftovers do not reach the
    // next.
    void RemoveSetAside() const {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path)) {
            if (Contains(entry.path().filename().string(), ".damaged")) std::filesystem::remove(entry.path());
        }
    }

    std::string file;
    std::string copy;
};

TEST_F(ProgressFile, NoSingleBitFlipLeavesAWrongValueUnsaid) {
    const auto saved = Records(SettingsStore(path));
    const auto older = Records(SettingsStore(path + ".backup"));
    ASSERT_EQ(saved.size(), 6u);
    // In memory where there is a file system for it, since each flip is mended with durable writes.
    setenv("TMPDIR", std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp", 1);
    // The folder is made while TMPDIR points to the chosen place, and the variable is cleared
    // straight afterwards.
    const TempFolder folder;
    unsetenv("TMPDIR");
    const std::string flippedPath = folder.path + "/settings.txt";
    ASSERT_TRUE(Files::Replace(flippedPath + ".backup", copy));
    int fromCopy = 0;
    // Goes through the whole file bit by bit: bit 13, for instance, is byte 1 (13 / 8) with mask 1
    // << 5 (13 % 8), and nothing else in the file changes.
    for (std::size_t bit = 0; bit < file.size() * 8; ++bit) {
        std::string flipped = file;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        ASSERT_TRUE(Files::Replace(flippedPath, flipped));
        // Opening the store also mends the file, so the next turn must write its own flipped bytes
        // over it again. The copy is written just once, before the loop.
        const auto read = Records(SettingsStore(flippedPath));
        // Each damaged file is kept aside under a name of its own, so each notice is a new one.
        const bool isTold = !StoreNotices::Take().empty();
        for (const auto& [key, value] : saved) {
            const auto found = read.find(key);
            const bool isSaved = found != read.end() && found->second == value;
            // at() is sure to find the key, since both saves of the fixture held the same six.
            const bool isOlder = found != read.end() && found->second == older.at(key);
            // A record is the one saved, or else the copy's and the player is told.
            EXPECT_TRUE(isSaved || (isOlder && isTold)) << "bit " << bit << ", " << key;
            // Counts the records that did not come back as saved, so the last check can prove that
            // the copy was needed at all.
            fromCopy += !isSaved;
        }
    }
    // Thousands of mends must not have altered the copy, or later flips would have been tested
    // against another fallback.
    EXPECT_EQ(Files::Read(flippedPath + ".backup"), copy);
    // The flips that hit the changed records do bring back the copy's values.
    EXPECT_GT(fromCopy, 0);
}

TEST_F(ProgressFile, FilesOfTheFormBeforeChecksStillReadWholeAndGetChecksAtTheNextSave) {
    std::string old = "kordo settings 1\nint\tUnlockDifficult\t15\ntext\tPlayerName\tKaxos\nfloat\tMusicVolume\t0.25\n";
    // The digest covers all text before its own line: HashBytes runs on the old content before the
    // append changes it, and the result is padded to 16 hexadecimal digits.
    old += fmt::format("digest {:016x}\n", HashBytes(old));
    ASSERT_TRUE(Files::Replace(path, old));
    {
        SettingsStore store(path);
        EXPECT_EQ(store.Get("UnlockDifficult", 0), 15);
        EXPECT_EQ(store.Get("PlayerName", std::string()), "Kaxos");
        EXPECT_EQ(store.Get("MusicVolume", 0.0f), 0.25f);
        EXPECT_THAT(StoreNotices::Take(), testing::IsEmpty());
        // No value was changed since the file was read, yet the save must still write: the older
        // heading alone is reason enough to bring the file to the new form.
        EXPECT_TRUE(store.Save());
    }
    // The save keeps the replaced file byte for byte as the copy, still in its older form.
    EXPECT_EQ(Files::Read(path + ".backup"), old);
    EXPECT_THAT(Files::Read(path).value_or(""), testing::StartsWith("kordo settings 2\n"));
    EXPECT_EQ(SettingsStore(path).Get("PlayerName", std::string()), "Kaxos");
}

TEST_F(ProgressFile, AByteOrderMarkAndCarriageReturnsReadAsIfAbsent) {
    const std::string crlf = ReplaceAll(file, "\n", "\r\n");
    std::string damagedHeading = crlf;
    // Makes the heading read koXdo. The records behind it are intact, so all six must still come
    // from the file, though the damage is told.
    damagedHeading[2] = 'X';
    const struct {
        const char* form;
        std::string bytes;
        bool isTold;
    } cases[] = {
        {"a byte-order mark with CRLF", "\xEF\xBB\xBF" + crlf, false},
        {"a byte-order mark", "\xEF\xBB\xBF" + file, false},
        {"CRLF with a damaged heading", damagedHeading, true},
    };
    const auto saved = Records(SettingsStore(path));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        ASSERT_TRUE(Files::Replace(path, c.bytes));
        // The copy gets the mark and the carriage returns too, so both files are in the foreign
        // form when the damaged heading is read.
        ASSERT_TRUE(Files::Replace(path + ".backup", "\xEF\xBB\xBF" + ReplaceAll(copy, "\n", "\r\n")));
        // Comparing with the saved records rules out the copy as the source, since its name and
        // best score are different.
        EXPECT_EQ(Records(SettingsStore(path)), saved);
        EXPECT_EQ(!StoreNotices::Take().empty(), c.isTold);
        RemoveSetAside();
    }
}

TEST_F(ProgressFile, ADamagedCopyStillGivesEveryRecordOfItsThatChecks) {
    // The file lost its second half, and its copy the key of one record.
    std::string damagedCopy = copy;
    // Offset 3 from the tab is the letter l, which becomes m, so the copy's record is called
    // UnmockDifficult and fails its check.
    damagedCopy[copy.find("\tUnlockDifficult\t") + 3] ^= 0x01;
    // The cut falls inside PlayerName's record, just before its key, so that record and what
    // follows it are gone from the file.
    ASSERT_TRUE(Files::Replace(path, file.substr(0, file.find("\tPlayerName\t"))));
    ASSERT_TRUE(Files::Replace(path + ".backup", damagedCopy));
    const SettingsStore store(path);
    // This record is lost from both files, and it has to be absent rather than appear with a
    // guessed value.
    EXPECT_FALSE(store.Has("UnlockDifficult"));
    EXPECT_EQ(Records(store).size(), 5u);
    // The best score is the file's newer one and the name the copy's older one, so the result is
    // put together record by record, not taken whole from either.
    EXPECT_EQ(store.Get("Character0BestScore", 0.0f), 47.25f);
    EXPECT_EQ(store.Get("PlayerName", std::string()), "Kaxos");
    EXPECT_EQ(store.Get("UnlockedCharacter", 0), 0b10'0110'1011);
    EXPECT_THAT(ToldKinds(), testing::ElementsAre(Kind::Mended));
}

TEST_F(ProgressFile, WhatIsNoRegularFileIsNeverWrittenOverOrWaitedOn) {
    const std::string fifo = dataFolder.path + "/fifo";
    const struct {
        const char* what;
        bool isCopy;
        bool isFolder;
    } cases[] = {
        {"a FIFO as the file", false, false},
        {"a folder as the file", false, true},
        {"a FIFO as the copy", true, false},
        {"a folder as the copy", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = c.isCopy ? path + ".backup" : path;
        // Written before the target is cleared, so that the cases about the copy have a good file
        // beside it.
        ASSERT_TRUE(Files::Replace(path, file));
        std::filesystem::remove_all(target);
        ASSERT_TRUE(c.isFolder ? std::filesystem::create_directory(target) : mkfifo(target.c_str(), 0666) == 0);
        // In a process of its own, so that a wait for a writer ends the test rather than hanging it.
        ChildProcess launch([&] {
            SettingsStore store(path);
            // Differs from the stored 15, so there is a real change and the save cannot succeed
            // merely by having nothing to do.
            store.Set("UnlockDifficult", 16);
            const bool isSaved = store.Save();
            const std::vector<Kind> told = ToldKinds();
            // With its copy out of reach the file is still saved; the copy is left alone.
            return c.isCopy ? isSaved && store.Get("PlayerName", std::string()) == "Mirelle" &&
                                  told == std::vector{Kind::CannotOpen}
                            : !isSaved && told == std::vector{Kind::CannotOpen};
        });
        EXPECT_TRUE(launch.Finish(10));
        // The target must still be what it was, a folder or a FIFO; a draft renamed over a FIFO
        // would have turned it into a regular file.
        EXPECT_EQ(std::filesystem::is_directory(target), c.isFolder);
        EXPECT_EQ(std::filesystem::is_fifo(target), !c.isFolder);
        // The next turn writes the good file to this path first, so the obstacle must be gone by
        // then.
        std::filesystem::remove_all(target);
    }
}

TEST_F(ProgressFile, ACopyThatCannotBeReadIsNeverWrittenOverAndTheFileThatNeedsItSavesNothing) {
    // With the folder open to everyone, the copy's mode is the only thing that stands in the way.
    std::filesystem::permissions(dataFolder.path, std::filesystem::perms::all);
    // Expected notices depend on need: a missing or damaged file needs its copy, so the unreadable
    // copy blocks saving, while a whole file is saved and the copy only mentioned.
    const struct {
        const char* file;
        std::optional<std::string> bytes;
        std::vector<Kind> told;
    } cases[] = {
        {"missing", std::nullopt, {Kind::CopyCannotOpen}},
        {"damaged", file.substr(0, file.size() - 3), {Kind::CopyCannotOpen}},
        {"whole", file, {Kind::CannotOpen}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove(path);
        if (c.bytes) {
            ASSERT_TRUE(Files::Replace(path, *c.bytes));
            std::filesystem::permissions(path, std::filesystem::perms::all);
        }
        // Mode 0 leaves no permission bits at all, so the unprivileged reader below cannot open
        // the copy.
        ASSERT_TRUE(Files::Replace(path + ".backup", copy, 0));
        // Twice, as the launch after the one that found it would.
        for (int launch = 0; launch < 2; ++launch) {
            EXPECT_TRUE(RunUnprivileged([&] {
                SettingsStore store(path);
                // 16 at the first launch and 17 at the second, so the second has a change to save
                // even where the first one succeeded.
                store.Set("UnlockDifficult", 16 + launch);
                const bool isSaved = store.Save();
                // Ties the two outcomes together: the save succeeds exactly in the case that is
                // told as CannotOpen.
                return isSaved == (c.told == std::vector{Kind::CannotOpen}) && ToldKinds() == c.told;
            }));
        }
        std::filesystem::permissions(path + ".backup", std::filesystem::perms::owner_read);
        EXPECT_EQ(Files::Read(path + ".backup"), copy);
        if (c.told != std::vector{Kind::CannotOpen}) {
            // Without its copy the file is neither mended nor created: the damaged bytes are
            // unchanged, and for the missing file both sides are an empty optional.
            EXPECT_EQ(Files::Read(path), c.bytes);
        }
        RemoveSetAside();
    }
}

TEST_F(ProgressFile, WithoutHardLinksTheCopyIsWrittenAndADamagedFileMovedAside) {
    Files::RefuseHardLinks(true);
    {
        SettingsStore store(path);
        store.Set("UnlockDifficult", 16);
        ASSERT_TRUE(store.Save());
    }
    // Without a link the old content has to be written out anew, and it must equal the file from
    // before this save, not the one with 16.
    EXPECT_EQ(Files::Read(path + ".backup"), file);
    const std::string cut = file.substr(0, file.size() / 2);
    ASSERT_TRUE(Files::Replace(path, cut));
    // 15 and not 16, because both the cut bytes and the copy stem from the file before that save.
    EXPECT_EQ(SettingsStore(path).Get("UnlockDifficult", 0), 15);
    EXPECT_EQ(Files::Read(path + ".damaged"), cut);
    EXPECT_THAT(ToldKinds(), testing::ElementsAre(Kind::Mended));
    Files::RefuseHardLinks(false);
}

TEST_F(ProgressFile, AFolderWhereNothingCanBeSavedSaysSoOnceAndADamagedFileIsNotSaidToBeKeptAside) {
    const std::string damaged = file.substr(0, file.size() - 3);
    // Others may list and enter the folder but not create anything in it, so no draft can be
    // written there even though the settings file itself is opened to all just below.
    std::filesystem::permissions(dataFolder.path, std::filesystem::perms::owner_all |
                                                      std::filesystem::perms::others_read |
                                                      std::filesystem::perms::others_exec);
    std::filesystem::permissions(path, std::filesystem::perms::all);
    EXPECT_TRUE(RunUnprivileged([&] {
        SettingsStore store(path);
        SettingsStore other(dataFolder.path + "/statistics.txt");
        // Two stores in one folder and three failed saves must lead to one notice, as the trouble
        // belongs to the folder and not to a file.
        for (SettingsStore* changed : {&store, &other, &store}) {
            changed->Set("UnlockDifficult", 16);
            if (changed->Save()) return false;
        }
        return ToldKinds() == std::vector{Kind::FolderCannotSave};
    }));
    ASSERT_TRUE(Files::Replace(path, damaged));
    // Replace put a new file in place, so the access given to the earlier one has to be granted
    // again.
    std::filesystem::permissions(path, std::filesystem::perms::all);
    EXPECT_TRUE(RunUnprivileged([&] {
        SettingsStore store(path);
        store.Set("UnlockDifficult", 16);
        // Reading still works: the three bytes missing at the end do not touch the name. Since the
        // damaged file cannot be moved aside, nothing is saved over it, and only that is told.
        return !store.Save() && store.Get("PlayerName", std::string()) == "Mirelle" &&
               ToldKinds() == std::vector{Kind::CannotSetAside};
    }));
    EXPECT_EQ(Files::Read(path), damaged);
}

TEST_F(ProgressFile, ASecondGameOnTheFolderIsToldAndSavesNothing) {
    // A folder that this process has not claimed, as a second launch finds it.
    const std::string folder = dataFolder.path + "/shared";
    const std::string shared = folder + "/settings.txt";
    ASSERT_TRUE(Files::Replace(shared, file));
    // Asking IsOurs also takes the claim, which the child then holds by staying alive; its sleep
    // is far longer than the test needs and is cut short at the end.
    ChildProcess first([&] {
        if (!FolderClaim::IsOurs(folder)) return false;
        std::this_thread::sleep_for(std::chrono::seconds(60));
        return true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool isHeld = false;
    while (!isHeld && std::chrono::steady_clock::now() < deadline) {
        // The question is put from a short-lived child, because asking here would claim the folder
        // for this very process and spoil the part it plays below.
        isHeld = RunInChild([&] { return !FolderClaim::IsOurs(folder); });
    }
    ASSERT_TRUE(isHeld);
    StoreNotices::Take();
    SettingsStore second(shared);
    EXPECT_EQ(second.Get("PlayerName", std::string()), "Mirelle");
    second.Set("PlayerName", std::string("Kaxos"));
    // Being second bars only writing: the values were read as usual above, and the change to Kaxos
    // stays in memory.
    EXPECT_FALSE(second.Save());
    EXPECT_THAT(ToldKinds(), testing::ElementsAre(Kind::FolderInUse));
    EXPECT_EQ(Files::Read(shared), file);
    first.Signal();
    first.Finish();
}

}  // namespace
