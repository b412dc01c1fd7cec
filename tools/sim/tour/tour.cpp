/*
 * Runs the tour's legs and gathers their results. TourCommand declares the options and returns an
 * action that walks the legs matching the chosen prefix, each through WalkLeg with a fresh Tour in
 * a child process. Within a leg, Shoot and Expect gather failures in one flag, and Finish joins it
 * with the complaints in the game's log. A failed check stops neither the leg by itself nor the
 * legs after it; it only turns the final status into a failure.
 */
#include "sim/tour/tour.h"

#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/setting_checks.h"
#include "platform/base/command_line_mistakes.h"
#include "platform/base/lists.h"
#include "platform/base/value_checks.h"
#include "platform/render/display.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "sim/child_process.h"
#include "sim/commands.h"

Tour::Tour(std::string pictureFolder, int languageIndex, std::vector<std::string> extraSettings)
    : folder(std::move(pictureFolder)), language(languageIndex), settings(std::move(extraSettings)) {}

GameDriver& Tour::Launch(DriverOptions options) {
    options.drawn = !folder.empty();
    // The tour's own settings go behind those of the leg, so where both name the same key, the
    // tour's comes later in the list.
    options.settings.insert(options.settings.end(), settings.begin(), settings.end());
    game = std::make_unique<GameDriver>(options);
    SettingsStore::Shared().Set("LanuageIndexKey_2", language);
    // The index of the last name, which is the highest level: three names give 2.
    if (options.drawn) SettingsStore::Shared().Set("QualityValueKey", Count(Quality::Names()) - 1);
    return *game;
}

void Tour::Shoot(const std::string& name) {
    // Each fault is reported by itself under the picture's name, and the picture is still written
    // afterwards. Without a folder these text checks are all that is done.
    for (const std::string& fault : FindTextFaults()) Expect(false, name + ": " + fault);
    if (!folder.empty()) Expect(GameDriver::Screenshot(folder + "/" + name + ".png"), "cannot write " + name);
}

bool Tour::Expect(bool holds, const std::string& what) {
    if (!holds) Log::Error("Tour: {}", what);
    // A failure sticks: a later check that holds cannot bring the flag back to true. The caller
    // still gets the result of this check alone.
    passed = passed && holds;
    return holds;
}

bool Tour::Finish() {
    // The complaints have to be read before the game is destroyed on the next line. A leg that
    // never launched a game counts as quiet.
    const bool isQuiet = !game || game->Complaints().empty();
    game = nullptr;
    return passed && isQuiet;
}

bool WalkLeg(const TourLeg& leg, const std::string& folder, int language, const std::vector<std::string>& settings) {
    return RunInChild([&] {
        Tour tour(folder, language, settings);
        leg.walk(tour);
        return tour.Finish();
    });
}

namespace {

// A CLI11 check: an empty result accepts the value, and other text is the error shown to the user.
std::string LegPrefix(const std::string& prefix) {
    // TourLegs returns by value; binding the result to a const reference keeps the vector alive
    // until the function ends.
    const std::vector<TourLeg>& legs = TourLegs();
    if (std::any_of(legs.begin(), legs.end(), [&](const TourLeg& leg) { return leg.name.starts_with(prefix); }))
        return "";
    return Expected(prefix, "the start of a leg's name, such as " + legs.front().name);
}

}  // namespace

SimAction TourCommand(CLI::App& command) {
    struct Request {
        std::string folder;
        std::string only;
        int language = 2;
        std::vector<std::string> settings;
    };
    // Parsing writes into these fields after this function has returned. The returned action
    // shares their ownership and so keeps them alive.
    const auto request = std::make_shared<Request>();
    command.add_option("folder", request->folder, "Where the pictures go")->required()->check(FolderPath());
    command.add_option("--only", request->only, "Only the legs whose names start with this")->check(LegPrefix);
    command.add_option("--language", request->language, "0 and 1 Chinese, 2 English, 3 Japanese, 4 Korean")
        ->check(WholeNumber(0, 4));
    command.add_option("--set", request->settings, "Overrides a deployment setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(SettingProblem);

    return [request] {
        const std::string problem = WritableFolderProblem("folder", request->folder);
        if (!problem.empty()) return RefuseCommandLine("kordo-sim", problem);
        int status = EXIT_SUCCESS;
        for (const TourLeg& leg : TourLegs()) {
            // Without --only the prefix is empty, which every name starts with, so the whole tour
            // is walked.
            if (!leg.name.starts_with(request->only)) continue;
            const bool passed = WalkLeg(leg, request->folder, request->language, request->settings);
            fmt::print("{}: {}\n", leg.name, passed ? "done" : "FAILED");
            if (!passed) status = EXIT_FAILURE;
        }
        return status;
    };
}
