#include "platform/storage/settings.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/math/math.h"
#include "platform/scene/main_loop.h"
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
    const std::string awkward = "two\nlines\r\n\ttab \\n digest 0 繁體 ";
    SettingsStore written(path);
    written.Set("lowest", std::numeric_limits<int>::min());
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
    EXPECT_EQ(read.Get("empty", std::string("fallback")), "");
    EXPECT_EQ(read.Get("third", 7), 7);
    EXPECT_FALSE(read.Has("gone"));
}

/// A file of four records, saved twice so that the last good copy beside it holds an older "generation".
class DamagedSettings : public Settings {
protected:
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

    static std::string Replaced(std::string text, std::string_view from, std::string_view to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    }

    std::string good;
};

TEST_F(DamagedSettings, KeepWhatStillReadsAndTakeTheRestFromTheLastGoodCopy) {
    const std::size_t afterGeneration = good.find('\n', good.find("generation")) + 1;
    std::string flipped = good;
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
    const std::string copy = Files::Read(path + ".backup").value_or("");
    int setAside = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        ASSERT_TRUE(Files::Replace(path, c.file));
        ASSERT_TRUE(Files::Replace(path + ".backup", copy));
        StoreNotices::Take();
        for (int launch = 0; launch < 2; ++launch) {
            const SettingsStore read(path);
            EXPECT_EQ(read.Get("UnlockedCharacter", 0), 1023);
            EXPECT_EQ(read.Get("MusicVolume", 0.0f), 0.25f);
            EXPECT_EQ(read.Get("name", std::string()), "Ada");
            EXPECT_EQ(read.Get("generation", 0), c.generation);
        }
        const std::vector<StoreNotices::Notice> told = StoreNotices::Take();
        if (c.isSetAside) {
            const std::string aside = path + ".damaged" + (++setAside > 1 ? std::to_string(setAside) : "");
            EXPECT_EQ(Files::Read(aside), c.file);
            EXPECT_THAT(told, testing::ElementsAre(testing::Field(&StoreNotices::Notice::keptAs, aside)));
        } else {
            EXPECT_THAT(told, testing::IsEmpty());
        }
    }
    // A file that was mended is saved again at once, in the form that every version of the game reads whole.
    EXPECT_THAT(Files::Read(path).value_or(""), testing::StartsWith("kordo settings 1\n"));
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
        for (int generation = 3; generation < 5; ++generation) {
            store.Set("generation", generation);
            ASSERT_TRUE(store.Save());
        }
    }
    EXPECT_EQ(SettingsStore(path + ".backup").Get("UnlockedCharacter", 0), 1023);
    EXPECT_EQ(SettingsStore(path).Get("generation", 0), 4);

    // A first launch has neither, and nothing to say.
    const std::string fresh = dataFolder.path + "/fresh.txt";
    EXPECT_FALSE(SettingsStore(fresh).Has("generation"));
    EXPECT_THAT(StoreNotices::Take(), testing::IsEmpty());
}

TEST_F(DamagedSettings, AKillDuringTheMendLeavesTheDamagedFileOrTheMendedOne) {
    const std::string damaged = Replaced(good, "1023", "99999999999");
    for (int attempt = 0; attempt < 20; ++attempt) {
        ASSERT_TRUE(Files::Replace(path, damaged));
        ChildProcess mender([&] {
            for (;;) {
                Files::Replace(path, damaged);
                const SettingsStore store(path);
            }
            return false;
        });
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + attempt * 370));
        mender.Signal();
        mender.Finish();

        const SettingsStore survivor(path);
        EXPECT_EQ(survivor.Get("UnlockedCharacter", 0), 1023);
        EXPECT_EQ(survivor.Get("name", std::string()), "Ada");
        EXPECT_GE(survivor.Get("generation", 0), 1);
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path)) {
            if (entry.path().string().find(".damaged") != std::string::npos) std::filesystem::remove(entry.path());
        }
    }
}

TEST_F(DamagedSettings, WithoutACopyEveryRecordThatStillReadsIsKept) {
    std::filesystem::remove(path + ".backup");
    ASSERT_TRUE(Files::Replace(path, Replaced(good, "0.25", "1e999")));
    const SettingsStore read(path);
    EXPECT_FALSE(read.Has("MusicVolume"));
    EXPECT_EQ(read.Get("UnlockedCharacter", 0), 1023);
    EXPECT_EQ(read.Get("generation", 0), 2);
    EXPECT_EQ(log.Count("cannot be read"), 1);
}

TEST_F(DamagedSettings, AFileTooLargeIsRefusedUnreadAndTheCopyStandsIn) {
    std::filesystem::resize_file(path, std::uintmax_t{300} << 20);
    const auto start = std::chrono::steady_clock::now();
    const SettingsStore read(path);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(read.Get("generation", 0), 1);
    EXPECT_EQ(std::filesystem::file_size(path + ".damaged"), std::uintmax_t{300} << 20);

    SettingsStore huge(dataFolder.path + "/huge.txt");
    huge.Set("padding", std::string(SettingsStore::LargestFile, 'x'));
    EXPECT_FALSE(huge.Save());
    EXPECT_FALSE(Files::Exists(huge.Path()));
}

TEST_F(DamagedSettings, AFileThatCannotBeOpenedIsLeftAsItIsAndNeverSavedOver) {
    std::filesystem::permissions(dataFolder.path, std::filesystem::perms::all);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_TRUE(RunUnprivileged([this] {
        SettingsStore store(path);
        store.Set("generation", 3);
        const std::vector<StoreNotices::Notice> told = StoreNotices::Take();
        return !store.Has("UnlockedCharacter") && !store.Save() && told.size() == 1 &&
               told[0].kind == StoreNotices::Kind::CannotOpen && told[0].file == path;
    }));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Files::Read(path), good);
    EXPECT_FALSE(Files::Exists(path + ".damaged"));
}

TEST_F(Settings, DraftsOfSavesCutShortAreRemovedWhenTheStoreOpens) {
    ChildProcess dead([] { return true; });
    ASSERT_TRUE(dead.Finish());
    const std::string leftover = fmt::format("{}.{}.new", path, dead.Id());
    const std::string copyLeftover = fmt::format("{}.backup.{}.new", path, dead.Id());
    const std::string running = fmt::format("{}.{}.new", path, getpid());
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
    const int holder = open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // A launch after them.
    EXPECT_TRUE(RunInChild([&] {
        const SettingsStore store(path);
        return !Files::Exists(reused) && Files::Exists(held);
    }));
    close(holder);
    EXPECT_TRUE(RunInChild([&] {
        const SettingsStore store(path);
        return !Files::Exists(held);
    }));
}

TEST_F(Settings, AFailedSaveIsReportedAndTriedAgainByTheNext) {
    const std::string obstacle = dataFolder.path + "/folder";
    SettingsStore store(obstacle + "/settings.txt");
    ASSERT_TRUE(Files::Replace(obstacle, "a file where the folder should be"));
    store.Set("number", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(log.Lines(Log::Level::Warning).empty());

    std::filesystem::remove(obstacle);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(store.Path()).Get("number", 0), 1);
}

TEST_F(Settings, TheSharedStoreIsSavedAtShutdown) {
    SettingsStore::Shared().Set("number", 3);
    EXPECT_FALSE(Files::Exists(path));
    MainLoop::Shutdown();
    EXPECT_EQ(SettingsStore(path).Get("number", 0), 3);
}

TEST_F(Settings, AKillDuringASaveLeavesTheOldSettingsOrTheNew) {
    const auto saveGeneration = [this](int generation) {
        SettingsStore store(path);
        store.Set("a", generation);
        store.Set("padding", std::string(200'000, 'x'));
        store.Set("z", generation);
        return store.Save();
    };
    for (int attempt = 0; attempt < 20; ++attempt) {
        ASSERT_TRUE(saveGeneration(0));
        const auto firstWrite = Files::Read(path);
        ChildProcess writer([&] {
            for (int generation = 1; saveGeneration(generation); ++generation) {
            }
            return false;
        });
        while (Files::Read(path) == firstWrite) ASSERT_FALSE(writer.HasEnded());
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 370));
        writer.Signal();
        writer.Finish();

        const SettingsStore survivor(path);
        EXPECT_GT(survivor.Get("a", -1), 0);
        EXPECT_EQ(survivor.Get("a", -1), survivor.Get("z", -2));
    }
    EXPECT_EQ(log.Count("cannot be read"), 0);
    const auto entries = std::filesystem::directory_iterator(dataFolder.path);
    EXPECT_EQ(std::count_if(begin(entries), end(entries),
                            [](const auto& entry) { return entry.path().extension() == ".new"; }),
              0);
}

}  // namespace
