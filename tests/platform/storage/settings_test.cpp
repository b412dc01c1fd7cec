#include "platform/storage/settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/base/files.h"
#include "platform/math/math.h"
#include "platform/scene/main_loop.h"
#include "sim/child_process.h"
#include "support/runtime_fixture.h"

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

TEST_F(Settings, ADamagedFileIsKeptAsideAndReportedOnce) {
    const std::string good = SaveOneNumber(41);
    std::string altered = good;
    altered[altered.find("41")] = '5';
    int reports = 0;
    for (const std::string& damaged :
         {good.substr(0, good.size() / 2), altered, std::string(), std::string("\0\xff", 2)}) {
        ASSERT_TRUE(Files::Replace(path, damaged));
        EXPECT_FALSE(SettingsStore(path).Has("number"));
        EXPECT_FALSE(SettingsStore(path).Has("number"));
        EXPECT_EQ(log.Count("cannot be read"), ++reports);
        EXPECT_EQ(Files::Read(path + ".damaged" + (reports > 1 ? std::to_string(reports) : "")), damaged);
    }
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
}

}  // namespace
