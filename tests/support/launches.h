/// Several launches of the game on one data folder, each in a process of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/base/temp_folder.h"
#include "sim/child_process.h"
#include "sim/game_driver.h"

class Launches {
public:
    /// `play` may use the usual assertions. Its process then dies without shutting down, so only what the game had
    /// saved by then lasts.
    void RunAndKill(DriverOptions options, const std::function<void(GameDriver&)>& play) const {
        options.dataFolder = folder.path;
        std::fflush(nullptr);
        EXPECT_TRUE(RunInChild([&]() -> bool {
            GameDriver game(options);
            play(game);
            EXPECT_EQ(game.Complaints(), std::vector<std::string>());
            std::fflush(nullptr);
            std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }));
    }

    /// For one launch to leave a word for the next.
    std::string NotePath() const { return folder.path + "/note"; }

private:
    TempFolder folder;
};
